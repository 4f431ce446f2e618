#pragma once
// The achievement board's marks: which achievements are reached and claimed,
// and whether the board's alarm badge is up. Every subsystem marks an
// achievement through markAchievement; the board (rewards/Achievement) shows
// them and owns the badge, which it lets the marks switch on (`showBadge`).
#include <functional>
#include <vector>

namespace game {

struct AchievementMarks {
  static constexpr int kCount = 38;  // achievements 0 to 37

  std::vector<int> doing = std::vector<int>(kCount, 0);  // 1: reached, claimable
  std::vector<int> done = std::vector<int>(kCount, 0);   // 1: reward claimed
  bool alarmShown = false;
  // Switches the board's badge on; set by the board (empty without one).
  std::function<void()> showBadge;

  // The alarm: noted, and the badge on where there is one.
  void Alarm();
  // Marks achievement `n` (0 to 37): if it is not yet reached, the alarm; then
  // "achDoing" + n = "1" is stored (the caller's save flushes it) and the mark
  // set. Numbers outside the board are refused with a warning.
  void Mark(int n);
};

// Marks achievement `n` of the running world (State().achievements.Mark).
void markAchievement(int n);

}  // namespace game
