/*
 * Routes the hero's entry by the forest's story slot: below kOpen a toast, at kOpen the story
 * hook, above it the popup. Opening the popup also turns the UI camera off and sets the panel back
 * level, and closeBtn undoes all three together.
 */
#include "spirits/forest/Forest.h"

#include "core/StoryHooks.h"
#include "core/camera/CameraMovement.h"
#include "core/hud/EffectSet.h"
#include "core/language/Texts.h"
#include "core/record/PlayerData.h"
#include "platform/world/collider.h"
#include "spirits/forest/ForestScore.h"
#include "state/GameState.h"

namespace game {

void Forest::Methods(engine::MethodTable& t) { t.Method("closeBtn", &Forest::closeBtn); }

void Forest::OnTriggerEnter(engine::Collider& other) {
  if (!other.CompareTag("Player")) return;
  CameraMovement& camera = CameraMovement::Instance();
  if (camera.already) return;
  const int slot = State().story.Slot(StoryProgress::kForest);
  if (slot == StoryProgress::kOpen) {
    CallStoryHook("ForestF");
  } else if (slot > StoryProgress::kOpen) {
    camera.uiCameraOff();
    engine::ShowIfAlive(summonPop, true);
    ForestScore::Instance().pop();
    State().panels.back = PanelLevels::kPanel;
  } else {
    EffectSet::Instance().TextSet(PlayerData::Instance().Pick("forest.locked"_text));
  }
}

// Tests the whole hierarchy, so a popup that is active itself but sits under an inactive parent
// counts as not shown.
bool Forest::Shown() const {
  const engine::GameObject* p = summonPop.get();
  return p != nullptr && p->activeInHierarchy();
}

void Forest::closeBtn() {
  engine::ShowIfAlive(summonPop, false);
  State().panels.back = PanelLevels::kNothing;
  CameraMovement::Instance().uiCameraOn();
}

}  // namespace game
