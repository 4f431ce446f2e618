#pragma once
// Lifetime of a pooled object that lives an authored number of seconds of
// game time, and goes back to its pool when switched off.
#include "platform/runtime/component.h"

namespace game {

class PoolerTime : public engine::Component {
 public:
  explicit PoolerTime(float seconds = 1.0f) : time(seconds) {}
  static void Methods(engine::MethodTable& t);

  void OnEnable() override;
  void OnDisable() override;
  void DeactiveDelay();

  float lifetime() const { return time; }

 private:
  float time;  // authored per template
};

}  // namespace game
