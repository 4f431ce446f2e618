#pragma once
// The rune manager of the world. Five runes, each running 1800 s of device
// clock once started from the rune panel: rune 0 raises the hero's attack,
// rune 1 strengthens the raised units, rune 2 the move speed, rune 3 the
// critical damage, and rune 4 (the four others running, after a rewarded ad)
// grants memory fragments once. Every start gives the rune experience and may
// level it up; the level sets its strength. The state lives in the save
// store, so a rune also runs out while the game is closed; each rune's
// countdown notices its end on 3 s steps of game time and takes its share
// back out of the hero's stats.
#include <array>
#include <string>

#include "core/record/RuneLevels.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/component.h"
#include "platform/runtime/ref.h"
#include "platform/runtime/routine.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace game {

class PlayerData;

class BuffOn : public engine::Component {
 public:
  static BuffOn& Instance();
  static void Methods(engine::MethodTable& t);

  static constexpr int kRunes = 5;
  static constexpr double kRuneSeconds = 1800;
  // Game-time seconds between two looks of a countdown, and before the
  // fragment rune's grant.
  static constexpr float kCheckStep = 3;
  static constexpr float kRune4Delay = 1;
  // The fragment rune's artifacts: grade-1 slot 15, grade-4 slot 15, grade-5 slot 20.
  static constexpr int kAchievement = 19;

  // ---- state ----
  std::array<int, kRunes> buffActive{};
  std::array<int, kRunes> buffLv{};
  std::array<int, kRunes> buffExp{};
  // End time of each rune (device local clock).
  std::array<engine::DateTime, kRunes> energyTimeBuff{};
  engine::DateTime currentTime;
  PlayerData* playerData = nullptr;

  // ---- authored ----
  std::array<engine::Ref<engine::Image>, kRunes> buffImg;
  std::array<engine::Ref<engine::GameObject>, kRunes> activeEff;
  std::array<engine::Ref<engine::Text>, kRunes> buffTime, buffLvTxt, buffExpTxt;
  engine::Ref<engine::GameObject> help, reqBuff, front;

  void Start() override;

  // The panel's start button of rune i (0 to 4).
  void Activate(int i);
  // The reward of the fragment rune's ad: starts its start routine.
  void buffFinal();
  // Writes the panel from the stored levels.
  void Open();
  void helpPop();
  void helpClose();

  // The rune state the player record needs for its stat shares.
  RuneLevels Levels() const;
  // Experience line of rune i: "exp/next".
  std::string ExpLine(int i) const;
  // Strength-and-level line of rune i at level `level`; `panel` gives the
  // panel's wording (rune 4's English tail differs there).
  std::string LvLine(int i, int level, bool panel) const;

  // Countdowns, one per rune, and their restarters (by name).
  engine::Routine Check0() { return Check(0); }
  engine::Routine Check1() { return Check(1); }
  engine::Routine Check2() { return Check(2); }
  engine::Routine Check3() { return Check(3); }
  engine::Routine Check4() { return Check(4); }
  void Restart0() { StartCheck(0); }
  void Restart1() { StartCheck(1); }
  void Restart2() { StartCheck(2); }
  void Restart3() { StartCheck(3); }
  void Restart4() { StartCheck(4); }

  engine::Routine Rune4Start();
  void FrontOff();

 private:
  engine::Routine Check(int i);
  void StartCheck(int i);
  PlayerData& Record();
  // Rune i's share into its stat, and out again (runes 0, 2 and 3), as the
  // record counts it: at the level the rune started with.
  void ShareIn(int i);
  void ShareOut(int i);
  void ShowRunning(int i, bool running);
  void ShowFront();
  void Store(int i);
  int StoredInt(const std::string& key) const;

  std::array<engine::RoutineHandle, kRunes> checks_{};
};

}  // namespace game
