#pragma once
// The ice bullet ("PotatoIce", spirit kind 6): flies straight like the basic
// bullet with the damage it is sent; on an enemy it delivers "DamageSet",
// then "Freeze" with its level, and ends; on a wall it sparks and ends.
#include "hero/projectiles/HeroShot.h"

namespace game {

class PlayerWeaponIce : public HeroShot {
 public:
  static void Methods(engine::MethodTable& t);
  static constexpr float kSpeed = 30;
  static constexpr float kLifetime = 1.5f;

  float level = 0;

  PlayerWeaponIce() : HeroShot({.speed = kSpeed, .lifetime = kLifetime}) {}

  void levSet(float value) { level = value; }

  void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace game
