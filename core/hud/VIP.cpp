/*
 * Opens and closes the popup, calling uiCameraOff just before it is shown and uiCameraOn just
 * before it is hidden.
 */
#include "core/hud/VIP.h"

#include "core/camera/CameraMovement.h"

namespace game {

void VIP::Methods(engine::MethodTable& t) {
  t.Method("Pop", &VIP::Pop);
  t.Method("close", &VIP::close);
}

void VIP::Pop() {
  CameraMovement::Instance().uiCameraOff();
  engine::ShowIfAlive(VipPop, true);
}

void VIP::close() {
  CameraMovement::Instance().uiCameraOn();
  engine::ShowIfAlive(VipPop, false);
}

}  // namespace game
