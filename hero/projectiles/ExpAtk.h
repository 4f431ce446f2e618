#pragma once
// The explosion around the hero ("meteoExp2", spirit kind 5): stays where it
// was placed for 1 s and hits every enemy that enters it (those already
// inside on its first step included) with the damage it is sent.
#include "platform/runtime/component.h"

namespace game {

class ExpAtk : public engine::Component {
 public:
  static void Methods(engine::MethodTable& t);
  static constexpr float kLifetime = 1;

  float dmg = 0;

  void Damage(float amount) { dmg = amount; }
  void DeactiveDelay();

  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
