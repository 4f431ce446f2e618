#pragma once
// The achievement board. Its marks are the state's (State().achievements,
// under their names here): every subsystem marks through markAchievement
// (state/AchievementMarks.h); the board owns the alarm badge and lets the marks
// switch it on. The board shows the 38 rows of data/achievements.tsv, pays each
// reached achievement's reward once, keeps the completion percentage, and pays
// the final achievement once the percentage passes 99. Every link may be unset
// in a bare scene.
#include <array>
#include <vector>

#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/methods.h"
#include "platform/runtime/ref.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "state/AchievementMarks.h"
#include "state/GameState.h"

namespace game {

class Achievement : public engine::Component {
 public:
  static Achievement& Instance();
  static void Methods(engine::MethodTable& t);

  static constexpr int kCount = AchievementMarks::kCount;

  AchievementMarks& marks = State().achievements;
  std::vector<int>& doing = marks.doing;  // 1: reached, claimable
  std::vector<int>& done = marks.done;    // 1: reward claimed
  bool& alarmShown = marks.alarmShown;
  // The points of each achievement (data/achievements.tsv).
  std::vector<int> gradeNum = std::vector<int>(kCount, 0);
  float totalProg = 0;  // the completion percentage: the points claimed

  // ---- the panel (set by the part) ----
  // One row per achievement; children by index: 0 the grade badge, 1 the name,
  // 2 what it asks, 3 the status, 4 the claim marker, 5 the reward.
  std::array<engine::Ref<engine::GameObject>, kCount> slots{};
  engine::Ref<engine::GameObject> pop, alarm, finishEff;
  engine::Ref<engine::Slider> prog;
  engine::Ref<engine::Text> percent;

  // Switches the alarm badge on; nothing else.
  void Alarm() { marks.Alarm(); }

  void On();
  void Off();
  void Go();
  void GoSet();
  void Set();
  // Claims the reward of row n.
  void Reward(int n);
  void Finish();
  void Eff();
  bool Shown() const;

 protected:
  void OnCreate() override;

 private:
  void ShowProgress();
  void Status(int n);
};

}  // namespace game
