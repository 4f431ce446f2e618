#pragma once
// The on-screen joystick's component: keeps the hero's animator from the
// start, and each physics step notes where the first touch went down.
// Nothing reads that note yet; the hero walks where the player taps.
#include "platform/runtime/component.h"
#include "platform/runtime/math.h"
#include "platform/runtime/ref.h"

namespace engine {
class Animator;
}

namespace game {

class JoyStickMovement : public engine::Component {
 public:
  // Find-or-create: the cached one, else the first in the scene, else a new
  // object "JoyStickMovement".
  static JoyStickMovement& Instance();

  // The hero's animator, taken when it starts.
  engine::Ref<engine::Animator> anim;
  // Where the first touch last went down, in screen pixels.
  engine::Vec2 touchStart{};

  // ---- engine hooks ----
  void Start() override;
  void PhysicsStep() override;
};

}  // namespace game
