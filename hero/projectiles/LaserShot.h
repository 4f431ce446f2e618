#pragma once
// The bone spear ("LaserShot", weapon skills 2 and 7): flies straight at 15 (times the
// launch factor) for 2 s with the hero's damage, passing through enemies:
// each is hit once per entry, with a "laserEff" spark.
#include "platform/runtime/component.h"
#include "platform/runtime/math.h"
#include "platform/runtime/ref.h"

namespace engine {
class RigidBody;
}

namespace game {

class PlayerData;
class PlayerTargeting;

class LaserShot : public engine::Component {
 public:
  static void Methods(engine::MethodTable& t);
  static constexpr float kSpeed = 15;
  static constexpr float kLifetime = 2;

  engine::Ref<engine::RigidBody> Rb;
  engine::Vec3 NewDir{};
  float dmg = 0;
  engine::Ref<PlayerData> playerData;
  engine::Ref<PlayerTargeting> playerTargeting;

  void DeactiveDelay();

  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
