#pragma once
// Fits the camera on its object to a 9:16 picture with black bars, once,
// when it is created; later changes of the screen size are not followed.
#include "platform/runtime/component.h"

namespace game {

class CameraResolution : public engine::Component {
 public:
  void OnCreate() override;
};

}  // namespace game
