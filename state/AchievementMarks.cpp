#include "state/AchievementMarks.h"

#include <string>

#include "platform/runtime/log.h"
#include "state/GameState.h"
#include "state/SaveStore.h"

namespace game {

void AchievementMarks::Alarm() {
  alarmShown = true;
  if (showBadge) showBadge();
}

void AchievementMarks::Mark(int n) {
  if (n < 0 || n >= static_cast<int>(doing.size())) {
    engine::log::Warning("markAchievement: no achievement " + std::to_string(n));
    return;
  }
  if (doing[static_cast<size_t>(n)] == 0) Alarm();
  SaveStore::SetString("achDoing" + std::to_string(n), "1");
  doing[static_cast<size_t>(n)] = 1;
}

void markAchievement(int n) { State().achievements.Mark(n); }

}  // namespace game
