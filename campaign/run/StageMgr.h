#pragma once
// The labyrinth run: from the entry into an area (Go2) through the grade
// clock to the exit (Finish) with its rewards and records, and from the
// finish panel on into the next area (NextStage) or back to the town through
// the loader scene (Return), taking the living raised units along.
//
// The grade starts at S (5) and drops one step each time the clock's budget
// runs out; 0 and below is no grade. One clock runs at a time: each Go2
// restarts it and the finish panel stops it.
#include <array>
#include <string>

#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/ref.h"
#include "platform/runtime/routine.h"

namespace engine {
class Image;
class Slider;
class Text;
}  // namespace engine

namespace game {

class MapScore;
class PlayerData;

class StageMgr : public engine::Component {
 public:
  // Find-or-create: the cached one, else the first in the scene, else a new
  // object "StageMgr".
  static StageMgr& Instance();
  static void Methods(engine::MethodTable& t);

  static constexpr float kClockTick = 0.4f;      // the grade clock's step, game time
  static constexpr float kRefusedReturn = 1.5f;  // a refused continue returns after this
  static constexpr float kMapOffDelay = 4.0f;    // units come back this long after the world starts
  static constexpr int kLastArea = 44;

  // ---- the run ----
  int currentScore = 0;  // 5 S, 4 A, 3 B, 2 C, 1 D; 0 and below no grade
  bool isGate = false;   // the hero stands in a gate volume: the clock holds
  float gradeCool = 2.5f;  // budget of one grade step
  float gradeTime = 0;     // what is left of it

  // ---- the run HUD (any may be unset in a bare scene) ----
  engine::Ref<engine::Text> grade;    // "clear rank" line
  engine::Ref<engine::Text> monster;  // "monsters left" line
  engine::Ref<engine::Slider> time;   // the clock bar
  engine::Ref<engine::Image> timeFill;
  engine::Ref<engine::GameObject> timeBar;

  // ---- the finish panel ----
  engine::Ref<engine::GameObject> finishPanel;
  engine::Ref<engine::Text> stoneGet, itemGet, gradeGet;
  engine::Ref<engine::Text> firstGet, firstGetS;
  engine::Ref<engine::GameObject> firstImg;
  engine::Ref<engine::Image> firstImgS;
  engine::Ref<engine::Image> gradeSelf;
  engine::Ref<engine::GameObject> gradeSelf2;
  // Grade pictures: 0 S, 1 A, 2 B, 3 C, 4 D; 5 when there is no grade.
  std::array<std::string, 6> gradeImg{"GradeS", "GradeA", "GradeB", "GradeC", "GradeD", "GradeNone"};

  // ---- the world ----
  engine::Ref<engine::GameObject> map;   // shown at a finish, hidden 4 s after the world starts
  engine::Ref<engine::GameObject> auto_; // hidden at a finish (`auto` is a C++ keyword)
  // Parent of the raised units: each child is a unit whose child 0 is its
  // live body. Found (the army's holder) when first needed if unset.
  engine::Ref<engine::GameObject> summon;

  // ---- operations ----
  // Starts (mode 0) or continues (mode 1) the run.
  void Go2(int mode);
  // (Re)starts the grade clock: one clock at a time.
  void timeCal();
  bool ClockRunning() const;
  // The exit: rewards, grade, records, achievements, save.
  void Finish();
  // The finish panel's continue control.
  void NextStage();
  // The finish panel's town control: parks the living units, loads the loader.
  void Return();
  void Scene();
  // Takes the parked units back; called by name 4 s after the world starts.
  void MapOff();

  // The clear-rank line of a grade, Korean or English.
  static std::string GradeLine(int score, bool korean);

  // First-S items that did not fit in the bag, kept in the save until there
  // is room ("firstSPending": item indexes, comma separated).
  static constexpr const char* kPendingKey = "firstSPending";
  // Grants what is pending while the bag takes it; true when nothing is left.
  bool GrantPending();

  // ---- engine hooks ----
  void Start() override;

 private:
  engine::Routine GradeClock();
  engine::GameObject* Units();
  void ShowClock();
  void FirstS(int g, int h);

  engine::RoutineHandle clock_;
  engine::WaitSeconds Delay50{kClockTick};
  // What the "monsters left" line shows: written again only when the count
  // or the language changes (each tick rebuilt the same text).
  int shownMonsters_ = -1;
  bool shownKorean_ = false;
};

}  // namespace game
