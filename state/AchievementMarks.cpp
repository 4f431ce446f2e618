/*
 * Records reached achievements in memory and in the store, and lights the board's badge by the
 * rule each caller passes. Callers come in through markAchievement, which forwards to the running
 * world's marks. The badge itself is worked through callbacks that may be empty.
 */
#include "state/AchievementMarks.h"

#include <charconv>
#include <string>

#include "platform/runtime/log.h"
#include "state/GameState.h"
#include "state/SaveStore.h"

namespace game {

namespace {
std::string Key(int n) { return "achDoing" + std::to_string(n); }
}  // namespace

void AchievementMarks::Alarm() {
  alarmShown = true;
  if (showBadge) showBadge();
}

void AchievementMarks::ClearAlarm() {
  alarmShown = false;
  if (hideBadge) hideBadge();
}

bool AchievementMarks::StoredReached(int n) {
  const std::string text = SaveStore::GetString(Key(n), "0");
  int value = 0;
  // Strict: the whole text must be the number 1, so "1x" or an empty text is not reached.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() && value == 1;
}

void AchievementMarks::Mark(int n, MarkRule rule) {
  if (n < 0 || n >= static_cast<int>(doing.size())) {
    engine::log::Warning("markAchievement: no achievement " + std::to_string(n));
    return;
  }
  int& mark = doing[static_cast<size_t>(n)];
  // Returns before the store is touched, unlike the other rules, which write the key again every
  // time.
  if (rule == MarkRule::G && mark != 0) return;
  // Decided before the writes below, since A and K look at the values they replace.
  bool alarm = false;
  switch (rule) {
    case MarkRule::A: alarm = mark == 0; break;
    case MarkRule::K: {
      const std::string text = SaveStore::GetString(Key(n), "0");
      int value = 0;
      std::from_chars(text.data(), text.data() + text.size(), value);
      alarm = value == 0;
      break;
    }
    case MarkRule::L:
    case MarkRule::G: alarm = true; break;
    case MarkRule::S: alarm = false; break;
  }
  // A and K raise the alarm before the mark is stored, L and G after; nothing
  // between the two can see the difference, so one place does both.
  SaveStore::SetString(Key(n), "1");
  mark = 1;
  if (alarm) Alarm();
}

void markAchievement(int n, MarkRule rule) { State().achievements.Mark(n, rule); }

}  // namespace game
