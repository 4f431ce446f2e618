#pragma once
// The poison nova ("PoisionNova", spirit kind 2 and the allied betrayer boss):
// flies straight at 10 (times the launch factor) for 2 s with the damage it
// is sent, passing through enemies: each is hit once per entry, with a
// "poisionEff" spark.
#include "platform/runtime/component.h"
#include "platform/runtime/math.h"
#include "platform/runtime/ref.h"

namespace engine {
class RigidBody;
}

namespace game {

class PlayerData;
class PlayerTargeting;

class Nova : public engine::Component {
 public:
  static void Methods(engine::MethodTable& t);
  static constexpr float kSpeed = 10;
  static constexpr float kLifetime = 2;

  engine::Ref<engine::RigidBody> Rb;
  engine::Vec3 NewDir{};
  float dmg = 0;
  engine::Ref<PlayerData> playerData;
  engine::Ref<PlayerTargeting> playerTargeting;

  void Damage(float amount) { dmg = amount; }
  void DeactiveDelay();

  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
