#pragma once
// The orbiting blades ("PotatoAround", spirit kind 7): circle the hero at 3
// units, 240 degrees a second, for the seconds "TimeSet" gives, and deal 0.2
// of the sent damage on every physics step they overlap an enemy. A copy
// starts its circle afresh each time it is taken from the pool.
#include "hero/projectiles/HeroShot.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/math.h"

namespace game {

class PlayerWeaponAround : public HeroShot {
 public:
  static void Methods(engine::MethodTable& t);
  static constexpr float kTurnRate = 240;  // degrees a second
  static constexpr float kShare = 0.2f;

  // The hero, the offset turned about him, and the angle turned so far.
  engine::Ref<engine::GameObject> target;
  engine::Vec3 vec{0, 0, 3};
  float angle = 0;

  PlayerWeaponAround() : HeroShot({.share = kShare}) {}

  void PhysicsStep() override;
  void OnTriggerStay(engine::Collider& other) override;

 protected:
  void Launched() override;
};

}  // namespace game
