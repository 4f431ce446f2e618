/*
 * These steps turn the camera to a station's keeper, then either call a named method on the
 * station after a delay or send a hook to the story director's object.
 */
#include "campaign/hub/StationSteps.h"

#include "campaign/TutorialMgr.h"
#include "campaign/hub/HubPanels.h"
#include "core/camera/CameraMovement.h"
#include "platform/runtime/game_object.h"
#include "platform/world/collider.h"

namespace game::station {

// The fallback to the station itself means the camera gets a target even when no keeper stands
// there.
engine::GameObject* Keeper(engine::Component& station) {
  engine::GameObject& self = station.gameObject();
  if (self.transform.childCount() > 0) return &self.transform.GetChild(0)->gameObject();
  return &self;
}

bool IsHero(const engine::Collider& other) { return other.CompareTag("Player"); }

void LookThenOpen(engine::Component& station, const char* first) {
  CameraMovement::Instance().Look(Keeper(station));
  station.Invoke(engine::Name(first), kFirstDelay);
}

void StartStory(engine::Component& station, const char* hook) {
  CameraMovement::Instance().OnlyLook(Keeper(station));
  TutorialMgr::Instance().gameObject().SendMessage(hook);
}

void OpenPanel(std::string_view name) {
  // With no current HubPanels the request is dropped without an error.
  if (HubPanels* panels = HubPanels::Current()) panels->Open(name);
}

}  // namespace game::station
