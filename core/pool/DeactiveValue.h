#pragma once
// Hides its object an authored number of seconds of game time after each
// switch-on, restarting the count each time. Not a pool member.
#include "platform/runtime/component.h"

namespace game {

class DeactiveValue : public engine::Component {
 public:
  explicit DeactiveValue(float seconds = 1.0f) : time(seconds) {}
  static void Methods(engine::MethodTable& t);

  void OnEnable() override;
  void DeactiveDelay();

 private:
  float time;  // authored
};

}  // namespace game
