#pragma once
// The achievement board. Its marks are the state's (State().achievements,
// under their names here): every subsystem marks through markAchievement
// (state/AchievementMarks.h); the board owns the alarm badge and lets the marks
// switch it on. The board's panel is built on top.
#include <vector>

#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/ref.h"
#include "state/AchievementMarks.h"
#include "state/GameState.h"

namespace game {

class Achievement : public engine::Component {
 public:
  static Achievement& Instance();

  static constexpr int kCount = AchievementMarks::kCount;

  AchievementMarks& marks = State().achievements;
  std::vector<int>& doing = marks.doing;  // 1: reached, claimable
  std::vector<int>& done = marks.done;    // 1: reward claimed
  bool& alarmShown = marks.alarmShown;
  // The alarm badge object on the board; may be unset in a bare scene.
  engine::Ref<engine::GameObject> alarm;

  // Switches the alarm badge on; nothing else.
  void Alarm() { marks.Alarm(); }

 protected:
  void OnCreate() override;
};

}  // namespace game
