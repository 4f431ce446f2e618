#pragma once
// The homing tornado ("PotatoStorm", spirit kind 8 and the allied dark
// boss): drifts at 5 along its forward axis and every 1 s turns toward the
// homing point at 5; lives the seconds "TimeSet" gives. While it overlaps an
// enemy it deals 0.12 of the sent damage on every physics step, but only in
// every other second: `active` flips at each turn. A copy starts inactive
// each time it is taken from the pool.
#include "platform/runtime/component.h"
#include "platform/runtime/math.h"
#include "platform/runtime/ref.h"
#include "platform/runtime/routine.h"

namespace engine {
class RigidBody;
}

namespace game {

class PlayerData;
class PlayerTargeting;

class PlayerWeaponTornado : public engine::Component {
 public:
  static void Methods(engine::MethodTable& t);
  static constexpr float kSpeed = 5;
  static constexpr float kShare = 0.12f;

  engine::Ref<engine::RigidBody> Rb;
  engine::Vec3 NewDir{};
  float dmg = 0;
  bool active = false;
  engine::Ref<PlayerData> playerData;
  engine::Ref<PlayerTargeting> playerTargeting;

  void Damage(float amount) { dmg = kShare * amount; }
  void TimeSet(int seconds);
  void DeactiveDelay();
  engine::Routine Homing();

  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerStay(engine::Collider& other) override;

 private:
  engine::WaitSeconds Delay{1.0f};
};

}  // namespace game
