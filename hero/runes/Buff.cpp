#include "hero/runes/Buff.h"

#include "core/camera/CameraMovement.h"
#include "hero/runes/BuffOn.h"
#include "platform/device/input.h"
#include "platform/device/services.h"
#include "platform/runtime/game_object.h"

namespace game {

void Buff::Methods(engine::MethodTable& t) {
  t.Method("Pop", &Buff::Pop);
  t.Method("close", &Buff::close);
}

void Buff::Pop() {
  CameraMovement::Instance().uiCameraOff();
  engine::ShowIfAlive(buffPop, true);
  BuffOn::Instance().Open();
}

void Buff::close() {
  CameraMovement::Instance().uiCameraOn();
  engine::ShowIfAlive(buffPop, false);
  engine::ShowIfAlive(help, false);
}

void Buff::Update() {
  engine::GameObject* panel = buffPop.get();
  if (panel == nullptr || !panel->activeSelf()) return;
  engine::Input* input = engine::Services::Get().input;
  if (input == nullptr || !input->BackKeyDown()) return;
  if (engine::GameObject* popup = help.get(); popup != nullptr && popup->activeSelf())
    BuffOn::Instance().helpClose();
  else
    close();
}

}  // namespace game
