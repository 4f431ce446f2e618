#pragma once
// The homing tornado ("PotatoStorm", spirit kind 8 and the allied dark
// boss): drifts at 5 along its forward axis and every 1 s turns toward the
// homing point at 5; lives the seconds "TimeSet" gives. While it overlaps an
// enemy it deals 0.12 of the sent damage on every physics step, but only in
// every other second: `active` flips at each turn. A copy starts inactive
// each time it is taken from the pool.
#include "hero/projectiles/HeroShot.h"
#include "platform/runtime/routine.h"

namespace game {

class PlayerWeaponTornado : public HeroShot {
 public:
  static void Methods(engine::MethodTable& t);
  static constexpr float kSpeed = 5;
  static constexpr float kShare = 0.12f;

  bool active = false;

  PlayerWeaponTornado() : HeroShot({.speed = kSpeed, .geared = false, .share = kShare}) {}

  engine::Routine Homing();

  void OnTriggerStay(engine::Collider& other) override;

 protected:
  void Launched() override;

 private:
  engine::WaitSeconds Delay{1.0f};
};

}  // namespace game
