#pragma once
// A trap piece that takes 5 % of the hero's maximum hit points once each time
// he enters it, stops his walk (until his next tap on the ground) and shows a
// "Hit" spark. Staying inside does nothing more.
#include "platform/runtime/component.h"

namespace game {

class LaserDmg : public engine::Component {
 public:
  static constexpr float kShare = 0.05f;

  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
