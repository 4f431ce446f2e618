#pragma once
// The bone spear ("LaserShot", weapon skills 2 and 7): flies straight at 15 (times the
// launch factor) for 2 s with the hero's damage, passing through enemies:
// each is hit once per entry, with a "laserEff" spark.
#include "hero/projectiles/HeroShot.h"

namespace game {

class LaserShot : public HeroShot {
 public:
  static constexpr float kSpeed = 15;
  static constexpr float kLifetime = 2;

  LaserShot() : HeroShot({.speed = kSpeed, .herosDamage = true, .lifetime = kLifetime}) {}

  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
