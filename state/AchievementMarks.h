#pragma once
// The achievement board's marks: which achievements are reached and claimed,
// and whether the board's alarm badge is up. Every subsystem marks an
// achievement through markAchievement; the board (rewards/Achievement) shows
// them and owns the badge, which it lets the marks switch on (`showBadge`).
//
// The marks in memory hold 0 after every world build until the board is first
// opened (it reads them from the store then), so the first marking after a load
// lights the alarm again under the rules that look at the mark in memory.
#include <functional>
#include <vector>

namespace game {

// How a marking place treats the alarm. Each place keeps the rule it has always
// had, since players see the difference in when the badge lights.
enum class MarkRule {
  A,  // alarm when the mark in memory is 0; then store and set
  K,  // alarm when the stored key reads 0; then store and set
  L,  // store and set, then the alarm every time
  G,  // only while the mark in memory is 0: store, set, alarm
  S,  // store and set, no alarm
};

struct AchievementMarks {
  static constexpr int kCount = 38;  // achievements 0 to 37

  std::vector<int> doing = std::vector<int>(kCount, 0);  // 1: reached, claimable
  std::vector<int> done = std::vector<int>(kCount, 0);   // 1: reward claimed
  bool alarmShown = false;
  // Switches the board's badge on; set by the board (empty without one).
  std::function<void()> showBadge;
  // Switches the board's badge off (the board's close); set by the board.
  std::function<void()> hideBadge;

  // The alarm: noted, and the badge on where there is one.
  void Alarm();
  // The badge down (the board closes).
  void ClearAlarm();
  // Marks achievement `n` (0 to 37) by `rule`: "achDoing" + n = "1" is stored
  // (the caller's save flushes it) and the mark set, with the alarm as the rule
  // says. Numbers outside the board are refused with a warning.
  void Mark(int n, MarkRule rule = MarkRule::A);
  // Whether "achDoing" + n is stored as reached.
  static bool StoredReached(int n);
};

// Marks achievement `n` of the running world (State().achievements.Mark).
void markAchievement(int n, MarkRule rule = MarkRule::A);

}  // namespace game
