#include "core/hud/VIP.h"

#include "core/camera/CameraMovement.h"

namespace game {

void VIP::Methods(engine::MethodTable& t) {
  t.Method("Pop", &VIP::Pop);
  t.Method("close", &VIP::close);
}

void VIP::Pop() {
  CameraMovement::Instance().uiCameraOff();
  if (engine::GameObject* popup = VipPop.get()) popup->SetActive(true);
}

void VIP::close() {
  CameraMovement::Instance().uiCameraOn();
  if (engine::GameObject* popup = VipPop.get()) popup->SetActive(false);
}

}  // namespace game
