#pragma once
// The orbiting blades ("PotatoAround", spirit kind 7): circle the hero at 3
// units, 240 degrees a second, for the seconds "TimeSet" gives, and deal 0.2
// of the sent damage on every physics step they overlap an enemy. A copy
// starts its circle afresh each time it is taken from the pool.
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/math.h"
#include "platform/runtime/ref.h"

namespace game {

class PlayerData;
class PlayerTargeting;

class PlayerWeaponAround : public engine::Component {
 public:
  static void Methods(engine::MethodTable& t);
  static constexpr float kTurnRate = 240;  // degrees a second
  static constexpr float kShare = 0.2f;

  float dmg = 0;
  // The hero, the offset turned about him, and the angle turned so far.
  engine::Ref<engine::GameObject> target;
  engine::Vec3 vec{0, 0, 3};
  float angle = 0;
  engine::Ref<PlayerData> playerData;
  engine::Ref<PlayerTargeting> playerTargeting;

  void Damage(float amount) { dmg = kShare * amount; }
  void TimeSet(int seconds);
  void DeactiveDelay();

  void OnEnable() override;
  void OnDisable() override;
  void PhysicsStep() override;
  void OnTriggerStay(engine::Collider& other) override;
};

}  // namespace game
