#pragma once
// A thrown weapon's body: it flies by its rigid body, sparks and vanishes on
// a wall, and is gone 3 s after it started anyway. It deals no damage itself.
#include "platform/runtime/component.h"
#include "platform/runtime/math.h"
#include "platform/runtime/ref.h"

namespace engine {
class RigidBody;
}  // namespace engine

namespace game {

class RevivedWeapon : public engine::Component {
 public:
  engine::Ref<engine::RigidBody> rb;
  engine::Vec3 direction{};
  int bounceCnt = 0;
  int wallBounceCnt = 0;
  float Dmg = 0;

  void Start() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace game
