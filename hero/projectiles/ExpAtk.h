#pragma once
// The explosion around the hero ("meteoExp2", spirit kind 5): stays where it
// was placed for 1 s and hits every enemy that enters it (those already
// inside on its first step included) with the damage it is sent.
#include "hero/projectiles/HeroShot.h"

namespace game {

class ExpAtk : public HeroShot {
 public:
  static void Methods(engine::MethodTable& t);
  static constexpr float kLifetime = 1;

  ExpAtk() : HeroShot({.readsHero = false, .lifetime = kLifetime}) {}

  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
