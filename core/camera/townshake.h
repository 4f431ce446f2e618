#pragma once
// A trigger zone of the town that keeps the camera trembling while the hero
// stands in it: a short tremble, then a pause of `cool` seconds, again and
// again.
#include "platform/runtime/component.h"

namespace game {

class townshake : public engine::Component {
 public:
  // Length of the pause between trembles (seconds of game time, counted in
  // physics steps); `time` is what is left of the current pause.
  float time = 0.3f;
  float cool = 0.3f;
  bool shaking = false;

  // The tremble each time it starts.
  static constexpr float kShakeTime = 0.02f;
  static constexpr float kShakeRadius = 0.05f;

  void OnTriggerStay(engine::Collider& other) override;
};

}  // namespace game
