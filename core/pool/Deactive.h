#pragma once
// Hides its object 2 s of game time after each switch-on. Not a pool member.
// An earlier pending hide is not cancelled, so a quick off-on keeps it.
#include "platform/runtime/component.h"

namespace game {

class Deactive : public engine::Component {
 public:
  static void Methods(engine::MethodTable& t);

  void OnEnable() override;
  void DeactiveDelay();
};

}  // namespace game
