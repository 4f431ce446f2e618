#pragma once
// The summon altar of the grave, where the 45 unit kinds of the labyrinth
// become allied units. Its window has three pages: the recent page with the
// five kinds summoned last, the zone page with the five kinds of one zone, and
// the unit page with the whole record of one kind. From a slot the player
// summons one unit or a batch for command points, buys levels with summoning
// stones, transcends a kind (its grade), refunds its levels, takes the altar
// bonuses, and rolls and locks the kind's awakenings.
//
// There is no singleton: every altar object carries its own Summon with its
// own page state; the save store is what they share. The grave portal and the
// travel panel's grave call SetGo(0) on the grave's altar.
#include <array>
#include <string>

#include "army/altar/AltarRecord.h"
#include "army/altar/AltarRules.h"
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

class Summon : public engine::Component {
 public:
  static void Methods(engine::MethodTable& t);

  // ---- pages and effects (scene links; any may be unset) ----
  engine::Ref<engine::GameObject> popup;     // the window's frame (what Off hides)
  engine::Ref<engine::GameObject> window;    // what First shows
  engine::Ref<engine::GameObject> pre, first, final;
  engine::Ref<engine::GameObject> monsters;  // the unit page's model display
  engine::Ref<engine::Image> model;          // its figure of the kind shown
  engine::Ref<engine::GameObject> slotRows;  // the five slots of the recent and zone pages
  engine::Ref<engine::GameObject> backPop;   // the refund popup
  engine::Ref<engine::GameObject> chance;    // the awakening popup
  engine::Ref<engine::GameObject> eff, clickEff, upEff, effGo, closeSummon, setParent;
  engine::Ref<engine::Image> FadeInOutImg;   // the transcendence flash
  std::array<engine::Ref<engine::GameObject>, 8> btnLock;  // lock marks on the tabs of zones 1 to 8
  std::array<engine::Ref<engine::GameObject>, 6> done;     // the five kinds' bonus marks, then the zone's

  // ---- where units go ----
  engine::Ref<engine::GameObject> player;  // the hero: new units appear where he stands
  engine::Ref<engine::GameObject> parent;  // the holder new unit groups go under
  engine::Ref<engine::GameObject> summon;  // the holder the captain limit looks into
  // The 45 kind figures in kind order, nine of one role shown by SetGo.
  engine::Ref<engine::GameObject> monParent;

  // ---- slot widgets (slot 0 to 4) ----
  struct SlotWidgets {
    engine::Ref<engine::Text> monGradeTxt, monLvTxt, lvReqTxt, monNameTxt, costTxt;
    engine::Ref<engine::Text> hpOrig, atkOrig, hpPlus, atkPlus;
    engine::Ref<engine::Image> gradeImg, portraitImg;
    engine::Ref<engine::Text> gradeLetter;  // the letter on the grade badge
    // The zone page's own: the bonus of the kind.
    engine::Ref<engine::Text> firstHp;
  };
  std::array<SlotWidgets, altar::kSlots> slots;
  engine::Ref<engine::Text> firstAtk;  // the zone page's zone bonus

  // ---- the unit page ----
  engine::Ref<engine::Text> finalName, finalReq, finalCost, finalHpSelf, finalAtkSelf, finalMovSelf, finalSpdSelf,
      finalSpecial, finalHpPlus, finalAtkPlus, finalSpdPlus, finalEvo;
  std::array<engine::Ref<engine::Image>, altar::kAwakenings> finalEvoImg, lockImg;
  // The command gauge.
  engine::Ref<engine::Slider> controlBar;
  engine::Ref<engine::Text> controlText;

  // ---- state ----
  std::array<int, altar::kSlots> current{0, 1, 2, 3, 4};  // slot -> kind
  int favorite = 0;   // 1 while the slots come from the zone page
  int selBtn = 0;     // the zone the zone page shows
  int finishNum = 0;  // the kind the unit page shows
  int finalSlot = 0;  // the slot the unit page was opened from (its buttons act on it)
  int number = 0;     // authored: 0 lets this altar open at any story step
  int map = 0;        // the first labyrinth area without a best grade
  int con = 0;        // units the last batch placed
  int amount = 0;     // levels the last batch bought
  float total = 0;    // stones it spent
  float mon = 0;      // what one of its levels cost
  // The awakening locks and the recent list, as this altar read them.
  AltarRecord record;

  // The command factor of the kind a page computed last (every altar shares it).
  static float conNum;

  // ---- roster, gates and summoning ----
  // Shows the nine kind figures of a role, with the camera pulled out, and
  // frees the hero 2 s later.
  void SetGo(int role);
  // Opens the window on the recent page.
  void First();
  void Set();
  void SetNo();
  void SetNum(int slot);
  void FirstChoice(int zone);
  void TriggerGo(int kind);
  void Trigger2(int slot);
  void SummonDo(int slot);
  void SummonAll(int slot);

  // ---- levels, grades and refunds ----
  void lvUp(int slot);
  void lvUpAll(int slot);
  void gradeUp(int slot);
  void backOn(int slot);
  void backOff();
  void hpBack();
  void MissionGo(int slot);
  void MissionFinish();
  engine::Routine FadeInOut();

  // ---- awakenings ----
  void hp();
  void DoLock(int which);
  void chanceOn();
  void chanceOff();

  // ---- small handlers ----
  void Off();
  void FirstOff();
  void CloseSum();
  void Reset();
  void NotYet();
  void ClickEffGo();
  void OffEff();
  void Dont();
  // The unit page's controls act on the slot it was opened from.
  void GradeUpShown() { gradeUp(finalSlot); }
  void BackOnShown() { backOn(finalSlot); }
  // The unit page's way back to the page it came from.
  void BackToSlots();
  // The back key: the open popup first, else the window.
  bool ClosePopup();
  bool CloseWindow();

  // ---- what the altar reads ----
  // Whether kind k may be summoned: its area graded once, or hell and above.
  static bool Summonable(int kind);
  // A living captain (role 4) stands among the holder's units.
  bool CaptainStanding() const;
  // What one unit of kind k costs now.
  static float CostOf(int kind);
  // The kind's name in the player's language.
  static const std::string& NameOf(int kind);

  void OnCreate() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  void FillSlot(int slot);
  void FillSlotPreview(int slot, int kind);
  void ShowPage(engine::GameObject* shown);
  void ShowUnitPage(int kind, bool fromRecent);
  void RefreshGauge();
  void RefreshPages(int kind);
  void TutorialAfterSummon();
  // One unit of kind k at the hero, charged `cost`; false when no template.
  bool PlaceUnit(int kind, float cost);
  engine::GameObject* TemplateOf(int kind);
  void AfterLevels(int kind);
  void BuyLevels(int kind, int levels, float cost);
  // A level-up refused above 200 at this difficulty, with its toast; the cap
  // to climb to otherwise.
  bool CapRefused(int kind, bool batch, int& cap);
  void SetEvoCounter(int kind);
  void Toast(const std::string& text);

  std::array<engine::Ref<engine::GameObject>, kUnitKinds> zombie_;  // unit templates, made on first use
};

}  // namespace game
