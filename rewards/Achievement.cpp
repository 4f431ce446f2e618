#include "rewards/Achievement.h"

#include <string>

#include "state/SaveStore.h"
#include "platform/runtime/engine.h"

namespace game {

Achievement& Achievement::Instance() { return engine::FindOrCreate<Achievement>(); }

void Achievement::Alarm() {
  alarmShown = true;
  engine::ShowIfAlive(alarm, true);
}

void markAchievement(int n) {
  Achievement& board = Achievement::Instance();
  if (n < 0 || n >= static_cast<int>(board.doing.size())) {
    engine::log::Warning("markAchievement: no achievement " + std::to_string(n));
    return;
  }
  if (board.doing[static_cast<size_t>(n)] == 0) board.Alarm();
  SaveStore::SetString("achDoing" + std::to_string(n), "1");
  board.doing[static_cast<size_t>(n)] = 1;
}

}  // namespace game
