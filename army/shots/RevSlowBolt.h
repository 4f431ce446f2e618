#pragma once
// The caster's bolt: flies straight along its facing, hurts the first enemy
// it meets (numbers in the ally style) and ends there, ends on a wall without
// damage, and ends 1.5 s after it was switched on anyway. Pooled under
// "RevMageBolt" (template kind "RevSlowBolt"); switched off, it goes back to
// its pool queue with its pending calls dropped.
#include "platform/runtime/component.h"
#include "platform/runtime/ref.h"

namespace engine {
class RigidBody;
}  // namespace engine

namespace game {

class RevSlowBolt : public engine::Component {
 public:
  static void Methods(engine::MethodTable& t);

  static constexpr float kSpeed = 10;
  static constexpr float kLifetime = 1.5f;

  engine::Ref<engine::RigidBody> rb;
  float dmg = 0;

  // "Damage": the damage to deal.
  void Damage(float value) { dmg = value; }
  void DeactiveDelay();

  void OnEnable() override;
  void OnDisable() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  void Hit(engine::GameObject& other);
};

}  // namespace game
