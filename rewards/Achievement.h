#pragma once
// The achievement board's marking state: which achievements are reached and
// claimed, and the board's alarm badge. The board's panel is built on top.
#include <vector>

#include "platform/runtime/component.h"

namespace game {

class Achievement : public engine::Component {
 public:
  static Achievement& Instance();

  static constexpr int kCount = 38;  // achievements 0 to 37

  std::vector<int> doing = std::vector<int>(kCount, 0);  // 1: reached, claimable
  std::vector<int> done = std::vector<int>(kCount, 0);   // 1: reward claimed
  // The alarm badge object on the board; may be unset in a bare scene.
  engine::Ref<engine::GameObject> alarm;
  bool alarmShown = false;

  // Switches the alarm badge on; nothing else.
  void Alarm();
};

// Marks achievement `n` (0 to 37): if it is not yet reached, lights the alarm;
// stores "achDoing" + n = "1" (the caller's save flushes it) and sets the flag.
// Numbers outside the board are refused with a warning.
void markAchievement(int n);

}  // namespace game
