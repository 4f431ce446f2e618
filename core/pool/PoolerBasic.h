#pragma once
// Lifetime of a pooled effect: switched off 1 s of game time after each
// switch-on, and back in its pool when switched off.
#include "platform/runtime/component.h"

namespace game {

class PoolerBasic : public engine::Component {
 public:
  static void Methods(engine::MethodTable& t);

  void OnEnable() override;
  void OnDisable() override;
  void DeactiveDelay();
};

}  // namespace game
