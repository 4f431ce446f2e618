#include "hero/runes/Buff.h"

#include "core/camera/CameraMovement.h"
#include "hero/runes/BuffOn.h"
#include "platform/runtime/game_object.h"

namespace game {

void Buff::Methods(engine::MethodTable& t) {
  t.Method("Pop", &Buff::Pop);
  t.Method("close", &Buff::close);
}

void Buff::Pop() {
  CameraMovement::Instance().uiCameraOff();
  if (engine::GameObject* panel = buffPop.get()) panel->SetActive(true);
  BuffOn::Instance().Open();
}

void Buff::close() {
  CameraMovement::Instance().uiCameraOn();
  if (engine::GameObject* panel = buffPop.get()) panel->SetActive(false);
  if (engine::GameObject* popup = help.get()) popup->SetActive(false);
}

}  // namespace game
