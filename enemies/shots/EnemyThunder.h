#pragma once
// The dwarf boss's thunder ("EnemyPotatoThunder"): flies along its facing at
// 70 (slowed by the slow-down option) for 1 s and passes through what it
// meets; each hero or ally it enters rolls the evasion and takes "DMG" when
// the roll lands.
#include "platform/runtime/component.h"
#include "platform/runtime/ref.h"

namespace engine {
class RigidBody;
}  // namespace engine

namespace game {

class EnemyThunder : public engine::Component {
 public:
  static void Methods(engine::MethodTable& t);
  static constexpr float kSpeed = 70;
  static constexpr float kLifetime = 1;

  engine::Ref<engine::RigidBody> rb;
  float dmg = 0;

  void Damage(float value) { dmg = value; }
  void DeactiveDelay();

  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
