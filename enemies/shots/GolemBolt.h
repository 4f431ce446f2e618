#pragma once
// The mage golem's meteor ("GolemBolt"), spawned 5 to the side of and 15
// above the hero: switched on, it falls onto the hero's x and down to the
// ground over 0.5 s with an ease-in (0.5 + 0.05 x level5 s under the
// slow-down option) and blasts where it is at 0.5 s (0.8 s slowed), without
// damage; it ends at 3 s at the latest. The hero or an ally touched before
// the blast takes "DMG" with the blast there instead. It ends once.
#include "platform/runtime/component.h"
#include "platform/runtime/ref.h"
#include "platform/runtime/routine.h"

namespace engine {
class RigidBody;
}  // namespace engine

namespace game {

class PlayerData;

class GolemBolt : public engine::Component {
 public:
  static void Methods(engine::MethodTable& t);
  static constexpr float kFall = 0.5f;
  static constexpr float kBlast = 0.5f;
  static constexpr float kSlowBlast = 0.8f;
  static constexpr float kLifetime = 3;

  engine::Ref<engine::RigidBody> rb;
  float dmg = 0;
  engine::Ref<PlayerData> playerData;

  void Damage(float value) { dmg = value; }
  void Eff();
  void DeactiveDelay();
  engine::Routine Fall(float length);

  void OnEnable() override;
  void OnDisable() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  void Blast();
  void Touch(engine::GameObject& other);
};

}  // namespace game
