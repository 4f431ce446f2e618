/*
 * Has the camera component on the same object fit itself to portrait, if there is one.
 */
#include "core/camera/CameraResolution.h"

#include "platform/runtime/game_object.h"
#include "platform/world/camera.h"

namespace game {

void CameraResolution::OnCreate() {
  if (engine::Camera* camera = GetComponent<engine::Camera>()) camera->FitToPortrait();
}

}  // namespace game
