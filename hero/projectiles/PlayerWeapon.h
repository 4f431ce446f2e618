#pragma once
// The hero's basic bullet ("Potato"): flies straight at 30 (times the
// gear's launch factor) for 1.5 s with the hero's damage taken when it is
// switched on. On an enemy it delivers "DamageSet", with weapon skill 5
// rolls the stun, and ends; on a wall it sparks "RangeHit" and ends.
#include "hero/projectiles/HeroShot.h"

namespace game {

class PlayerWeapon : public HeroShot {
 public:
  static constexpr float kSpeed = 30;
  static constexpr float kLifetime = 1.5f;

  PlayerWeapon() : HeroShot({.speed = kSpeed, .herosDamage = true, .lifetime = kLifetime}) {}

  void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace game
