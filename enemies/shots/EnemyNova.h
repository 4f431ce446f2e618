#pragma once
// The betrayer boss's poison nova ("EnemyNova"), fired eight at a time 45
// degrees apart: flies along its facing at 10 (slowed by the slow-down option)
// for 2 s, passing through: each hero or ally it enters takes "DMG" and a
// "poisionEff" spark, once per entry.
#include "platform/runtime/component.h"
#include "platform/runtime/math.h"
#include "platform/runtime/ref.h"

namespace engine {
class RigidBody;
}  // namespace engine

namespace game {

class EnemyNova : public engine::Component {
 public:
  static void Methods(engine::MethodTable& t);
  static constexpr float kSpeed = 10;
  static constexpr float kLifetime = 2;

  engine::Ref<engine::RigidBody> Rb;
  engine::Vec3 NewDir{};
  float dmg = 0;

  void Damage(float value) { dmg = value; }
  void DeactiveDelay();

  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
