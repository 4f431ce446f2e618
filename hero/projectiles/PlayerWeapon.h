#pragma once
// The hero's basic bullet ("Potato"): flies straight at 30 (times the
// gear's launch factor) for 1.5 s with the hero's damage taken when it is
// switched on. On an enemy it delivers "DamageSet", with weapon skill 5
// rolls the stun, and ends; on a wall it sparks "RangeHit" and ends.
#include "platform/runtime/component.h"
#include "platform/runtime/math.h"
#include "platform/runtime/ref.h"

namespace engine {
class RigidBody;
}

namespace game {

class PlayerData;
class PlayerTargeting;

class PlayerWeapon : public engine::Component {
 public:
  static void Methods(engine::MethodTable& t);
  static constexpr float kSpeed = 30;
  static constexpr float kLifetime = 1.5f;

  engine::Ref<engine::RigidBody> Rb;
  engine::Vec3 NewDir{};
  float dmg = 0;
  engine::Ref<PlayerData> playerData;
  engine::Ref<PlayerTargeting> playerTargeting;

  void DeactiveDelay();

  void OnEnable() override;
  void OnDisable() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace game
