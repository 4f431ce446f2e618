#pragma once
// The falling meteor ("RevGolemBolt"), fired by the hero's spirit kind 1 and
// by the allied mage golem. Switched on, it glides onto the hero's current
// target (its x to the target body's x and its height to 0, easing in over
// 0.5 s, less with the meteor-fall gear option) or, with no target, stays
// where it was placed. At 0.5 s it explodes in place; an enemy touched first
// takes "DamageSet" and the explosion happens there instead. Either way it
// ends once: a hit cancels the pending explosion.
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/math.h"
#include "platform/runtime/routine.h"

namespace game {

class RevGolemBolt : public engine::Component {
 public:
  static void Methods(engine::MethodTable& t);
  static constexpr float kFall = 0.5f;
  static constexpr float kLastEnd = 1.1f;

  float damage = 0;

  void Damage(float amount) { damage = amount; }
  void Explode();
  void DeactiveDelay();
  engine::Routine Glide();

  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  void Burst(engine::Vec3 at, engine::GameObject* struck);
  bool done_ = false;
};

}  // namespace game
