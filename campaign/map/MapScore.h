#pragma once
// The stage map of the labyrinth. It forwards, under their names, to the
// records the whole game reads (the state's LabyrinthRecord: the grades and
// kills per area, which the player record loads and saves, the area being
// played, the boosts) and keeps the tickets paid for this entry and the area
// objects.
// It draws the map's nine pages, opens the area popup and performs the entry
// into an area: access and ticket checks, the teleport to the area's start
// spot, the hand-over to the run (StageMgr::Go2) and the music.
//
// Area index = page x 5 + slot, 0 to 44; slot 4 of every page is a boss area.
#include <array>
#include <string>
#include <vector>

#include "core/language/Texts.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/ref.h"
#include "platform/runtime/routine.h"
#include "state/GameState.h"

namespace engine {
class Image;
class InputField;
class Text;
}  // namespace engine

namespace game {

class MapScore : public engine::Component {
 public:
  static constexpr int kAreas = LabyrinthRecord::kAreas;
  static constexpr int kPages = 9;
  static constexpr int kSlots = 5;
  // The map shortcut works from this long after the world starts.
  static constexpr float kShortcutDelay = 4.0f;

  // Find-or-create: the cached one, else the first in the scene, else a new
  // object "MapScore".
  static MapScore& Instance();
  static void Methods(engine::MethodTable& t);

  // ---- the labyrinth's records: the state's (State().labyrinth), under their names ----
  LabyrinthRecord& records = State().labyrinth;
  std::vector<int>& Score = records.Score;
  std::vector<int>& oldScore = records.oldScore;
  std::vector<int>& killedCnt = records.killedCnt;
  int& GoingStage = records.GoingStage;  // index of the area being played
  int& magic = records.magic;            // 1 while the magic key runs: entries cost no ticket
  int& exp = records.exp;                // 1 while the experience potion runs

  // ---- the run's entry ----
  int& go = records.go;              // slot of the chosen area; counts on past 4 while a run continues
  int page = 0;                      // map page shown, 0 to 8
  int& admitCnt = records.admitCnt;  // tickets paid for this entry (at least 1 once entered)
  // The map shortcut may be used (set by the reincarnation countdown, 4 s
  // after the scene starts).
  bool can = false;

  // ---- reincarnation and the timed boosts (campaign/reincarnation/) ----
  // 1 while the reincarnation cooldown runs (read from "resetActive").
  int resetActive = 1;
  int resetCheck = 0;  // 1 right after a reincarnation
  engine::DateTime energyTimeReset, energyTimeMagic, energyTimeExp;
  engine::DateTime currentTime;  // the device time of the last countdown step
  float total = 0, totalItem = 0;  // stones summed while filling several areas
  engine::Ref<engine::GameObject> resetPop;  // the reincarnation popup
  engine::Ref<engine::GameObject> reqReset;  // hidden when that popup opens
  engine::Ref<engine::Text> resetPopCnt;     // its token preview
  engine::Ref<engine::Text> resetTime;       // the cooldown line
  // Countdown lines of the magic key and the potion; their objects are shown
  // while the effect runs.
  engine::Ref<engine::Text> magicTime, expTime;
  engine::Ref<engine::GameObject> playerEff, playerEff2;  // on the hero while reincarnating
  engine::Ref<engine::GameObject> alarmMain, alarmMap;    // shown once after a reincarnation
  std::array<engine::Ref<engine::GameObject>, 2> artiAlarm;  // hidden once fragments are used

  // ---- authored ----
  // The area objects, one per area; child 1 of each is the hero's start spot.
  std::vector<engine::Ref<engine::GameObject>> startPoint =
      std::vector<engine::Ref<engine::GameObject>>(kAreas);
  std::array<std::string, kPages> mapNameSet, mapNameSetEng;
  std::vector<std::string> monName = std::vector<std::string>(kAreas);
  std::vector<std::string> monNameEng = std::vector<std::string>(kAreas);

  // ---- the map panel (any may be unset in a bare scene) ----
  engine::Ref<engine::GameObject> summonPop;  // the map panel
  engine::Ref<engine::Text> mapName;          // page title
  // Holds the five slot widgets of the page in order: child 0 of each is the
  // area name, child 3 the "open" marker.
  engine::Ref<engine::GameObject> parent;
  std::array<engine::Ref<engine::GameObject>, 4> road;  // path between slot i and i + 1
  std::array<engine::Ref<engine::Image>, kSlots> gradeImg;
  // Badge pictures: 0 S, 1 A, 2 B, 3 C, 4 D.
  std::array<std::string, 5> gradeSprite{"GradeS", "GradeA", "GradeB", "GradeC", "GradeD"};
  engine::Ref<engine::GameObject> activeEff;

  // ---- the area popup ----
  engine::Ref<engine::GameObject> goPopUp;
  engine::Ref<engine::Text> scoreTxt, oldScoreTxt;
  engine::Ref<engine::Text> energyCnt, charCnt, energySelf;
  engine::Ref<engine::InputField> cntSet;  // tickets to pay per entry
  engine::Ref<engine::GameObject> adPop;   // "not enough tickets" offer

  // ---- shown and hidden on entry ----
  engine::Ref<engine::GameObject> menu, autos;
  engine::Ref<engine::GameObject> player;  // the hero
  engine::Ref<engine::GameObject> summon;  // one marker per area (Grave)

  // ---- operations ----
  // Shows the page of the first area not graded in this life.
  void Open();
  void pageSet();
  void prevPage();
  void nextPage();
  // The map shortcut of the HUD.
  void fastGo();
  // The map's close: panel mode left, the hero free, back level 0.
  void MapClose();
  // Whether the map panel, its area popup or its ticket offer is up.
  bool MapShown() const;
  bool AreaPopupShown() const;
  bool OfferShown() const;
  void goPop();
  void goPopClose();
  // Enters area go + 5 x page: mode 0 from the popup, 1 when the run goes on.
  void Go(int mode);
  void AdGo();
  void AdClose();
  void Grave();

  // Reincarnation: the popup, the reincarnation itself, the reload 3 s
  // later, the markers after it and the cooldown routine.
  void Pop();
  void popClose();
  void Activate();
  void ResetGo();
  void TutCheck();
  engine::Routine Check();
  // The tokens the popup promises: 7 x (1 + 0.03 j) per area j graded in
  // this life (no artifact bonus).
  float TokenPreview() const;
  // Memory fragments: the chosen area, and every area up to the furthest
  // graded in a previous life.
  void soonUse();
  void soonAll();
  // The magic key (free entries for 10 minutes) and the experience potion.
  void magicGem();
  void KeyUSe();
  void magicStart();
  void expStart();
  engine::Routine CheckMagic();
  engine::Routine CheckExp();

  // Length of the boosts and the price of a key.
  static constexpr double kBoostSeconds = 600;
  static constexpr int kKeyPrice = 150;
  static constexpr int kKeyItem = 160;  // the magic key in the item database
  // One boost's keys, fields and texts (campaign/reincarnation/Boosts.cpp).
  struct Boost;

  // The tickets the popup's field asks for: digits only, at least 1; an
  // empty, non-numeric or too large text counts as 1.
  static int TicketsFromField(const std::string& text);
  // The popup's grade text of a grade 0 to 5; empty outside.
  static const char* GradeText(int grade);
  // The area being chosen on the map.
  int ChosenArea() const { return go + kSlots * page; }

  // ---- engine hooks ----
  void Start() override;

 private:
  engine::Routine CountDown(const Boost& boost);
  void StartBoost(const Boost& boost, engine::RoutineHandle& routine);
  engine::RoutineHandle magicRoutine_, expRoutine_;
  void Toast(const TextPair& text) const;
  // The access rule: area 0 is open, any other needs the one before graded
  // in this life. Shows the refusal.
  bool Accessible(int area) const;
  void Teleport(int area);
  void ShowBadge(int slot, int grade);
  void ReplayEffect();
};

}  // namespace game
