#pragma once
// The poison nova ("PoisionNova", spirit kind 2 and the allied betrayer boss):
// flies straight at 10 (times the launch factor) for 2 s with the damage it
// is sent, passing through enemies: each is hit once per entry, with a
// "poisionEff" spark.
#include "hero/projectiles/HeroShot.h"

namespace game {

class Nova : public HeroShot {
 public:
  static void Methods(engine::MethodTable& t);
  static constexpr float kSpeed = 10;
  static constexpr float kLifetime = 2;

  Nova() : HeroShot({.speed = kSpeed, .lifetime = kLifetime}) {}

  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
