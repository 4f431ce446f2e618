#pragma once
// The falling meteor ("RevGolemBolt"), fired by the hero's spirit kind 1 and
// by the allied mage golem. Switched on, it glides onto the hero's current
// target (its x to the target body's x and its height to 0, easing in over
// 0.5 s, less with the meteor-fall gear option) or, with no target, stays
// where it was placed. At 0.5 s it explodes in place; an enemy touched first
// takes "DamageSet" and the explosion happens there instead. Either way it
// ends once: a hit cancels the pending explosion.
#include "hero/projectiles/HeroShot.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/math.h"
#include "platform/runtime/routine.h"

namespace game {

class RevGolemBolt : public HeroShot {
 public:
  static void Methods(engine::MethodTable& t);
  static constexpr float kFall = 0.5f;
  static constexpr float kLastEnd = 1.1f;

  RevGolemBolt() : HeroShot({.readsHero = false, .lifetime = kLastEnd}) {}

  void Explode();
  engine::Routine Glide();

  void OnTriggerEnter(engine::Collider& other) override;

 protected:
  void Launched() override;

 private:
  void Burst(engine::Vec3 at, engine::GameObject* struck);
  bool done_ = false;
};

}  // namespace game
