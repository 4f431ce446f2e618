/*
 * Entry sets the camera's already flag before choosing between story and panel, so further entries
 * are ignored while it stays set; a separate loop keeps the mark up to date.
 */
#include "campaign/hub/BasicShop2.h"

#include "campaign/hub/HubPanels.h"
#include "campaign/hub/StationSteps.h"
#include "core/camera/CameraMovement.h"
#include "core/record/PlayerData.h"
#include "state/GameState.h"

namespace game {

void BasicShop2::Methods(engine::MethodTable& t) { t.Method("First", &BasicShop2::First); }

void BasicShop2::OnEnable() { StartRoutine(AlarmLoop()); }

// Waits before each test, so the mark first changes 3 s after the start; a deadPoint of 1 shows
// it, 0 hides it.
engine::Routine BasicShop2::AlarmLoop() {
  for (;;) {
    co_await engine::WaitSeconds(Delay50);
    if (engine::GameObject* mark = alarm.get()) mark->SetActive(PlayerData::Instance().deadPoint > 0);
  }
}

void BasicShop2::OnTriggerEnter(engine::Collider& other) {
  if (!station::IsHero(other)) return;
  CameraMovement& camera = CameraMovement::Instance();
  if (camera.already) return;
  camera.already = true;
  if (State().story.soulPending()) {
    station::StartStory(*this, "SoulF");
    return;
  }
  station::LookThenOpen(*this);
}

void BasicShop2::First() {
  CameraMovement::Instance().uiCameraOff();
  station::OpenPanel(HubPanels::kDeathTokens);
}

}  // namespace game
