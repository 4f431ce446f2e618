/*
 * Switching the station on settles the mark from a stored value, entry picks one of three ways by
 * the story's state, and First opens the panel and clears the mark.
 */
#include "campaign/hub/CharShop.h"

#include "campaign/hub/HubPanels.h"
#include "campaign/hub/StationSteps.h"
#include "core/camera/CameraMovement.h"
#include "state/SaveStore.h"
#include "platform/runtime/format.h"
#include "state/GameState.h"

namespace game {

void CharShop::Methods(engine::MethodTable& t) { t.Method("First", &CharShop::First); }

// The stored value is used up here: "2" shows the mark and is saved as "0", so the next enabling
// hides it. While the story is pending the mark is left as it is, but the value is still reset.
// Text that is no number counts as 0.
void CharShop::OnEnable() {
  const bool storyPending = State().story.collectorPending();
  int fresh = 0;
  if (!engine::Format::TryParseInt(SaveStore::GetString("charBool", "0"), fresh)) fresh = 0;
  if (fresh > 0) {
    if (!storyPending) engine::ShowIfAlive(alarm, true);
    SaveStore::SetString("charBool", "0");
    SaveStore::Flush();
  } else if (!storyPending) {
    engine::ShowIfAlive(alarm, false);
  }
}

void CharShop::OnTriggerEnter(engine::Collider& other) {
  if (!station::IsHero(other)) return;
  CameraMovement& camera = CameraMovement::Instance();
  if (camera.already) return;
  camera.already = true;
  const StoryProgress& story = State().story;
  if (story.collectorPending()) {
    station::StartStory(*this, "ArtiF");
  } else if (story.collectorAfterReincarnation()) {
    camera.OnlyLook(station::Keeper(*this));
    // First is found by name, so it has to stay in the method table.
    Invoke(engine::Name("First"), station::kFirstDelay);
    engine::ShowIfAlive(charAlarm, true);
    engine::ShowIfAlive(charAlarm2, true);
  } else {
    station::LookThenOpen(*this);
  }
}

void CharShop::First() {
  CameraMovement::Instance().uiCameraOff();
  engine::ShowIfAlive(soul, true);
  station::OpenPanel(HubPanels::kArtifacts);
  engine::ShowIfAlive(alarm, false);
}

}  // namespace game
