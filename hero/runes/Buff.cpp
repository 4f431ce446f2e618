/*
 * Switches the rune panel on and off together with the UI camera and the back-key level. Pop shows
 * the panel before BuffOn fills it from the store; close also hides the help and drops the back
 * level straight to nothing, even from the help.
 */
#include "hero/runes/Buff.h"

#include "core/camera/CameraMovement.h"
#include "hero/runes/BuffOn.h"
#include "platform/runtime/game_object.h"
#include "state/GameState.h"

namespace game {

void Buff::Methods(engine::MethodTable& t) {
  t.Method("Pop", &Buff::Pop);
  t.Method("close", &Buff::close);
}

void Buff::Pop() {
  State().panels.back = PanelLevels::kPanel;
  CameraMovement::Instance().uiCameraOff();
  engine::ShowIfAlive(buffPop, true);
  BuffOn::Instance().Open();
}

void Buff::close() {
  State().panels.back = PanelLevels::kNothing;
  CameraMovement::Instance().uiCameraOn();
  engine::ShowIfAlive(buffPop, false);
  engine::ShowIfAlive(help, false);
}

bool Buff::Shown() const {
  const engine::GameObject* panel = buffPop.get();
  return panel != nullptr && panel->activeSelf();
}

}  // namespace game
