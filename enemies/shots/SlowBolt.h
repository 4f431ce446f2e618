#pragma once
// The enemy mage's bolt ("MageBolt"): flies along its facing at 10 (slowed by
// the slow-down option) for 1.5 s. On the hero or an ally it rolls the
// evasion: a landed hit sends "DMG", shakes the camera briefly and ends the
// bolt; an evaded one lets it fly on. A wall ends it.
#include "platform/runtime/component.h"
#include "platform/runtime/ref.h"

namespace engine {
class RigidBody;
}  // namespace engine

namespace game {

class SlowBolt : public engine::Component {
 public:
  static void Methods(engine::MethodTable& t);
  static constexpr float kSpeed = 10;
  static constexpr float kLifetime = 1.5f;

  engine::Ref<engine::RigidBody> rb;
  float dmg = 0;

  void Damage(float value) { dmg = value; }
  void DeactiveDelay();

  void OnEnable() override;
  void OnDisable() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  void Touch(engine::GameObject& other);
};

}  // namespace game
