#pragma once
// The thunder bolt ("PotatoThunder", spirit kind 9 and the allied dwarf):
// flies at 70 (times the launch factor) for 1 s with the damage it is sent
// (the hero's until then). It passes through enemies, hitting each once per
// entry and knocking its body back along the bolt's direction.
#include "hero/projectiles/HeroShot.h"

namespace game {

class PlayerWeaponThunder : public HeroShot {
 public:
  static void Methods(engine::MethodTable& t);
  static constexpr float kSpeed = 70;
  static constexpr float kLifetime = 1;
  static constexpr float kKnockBack = 5;

  PlayerWeaponThunder() : HeroShot({.speed = kSpeed, .herosDamage = true, .lifetime = kLifetime}) {}

  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
