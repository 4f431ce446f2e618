// The hero's targeting half: the target pass over the room registry, the
// attack entry, time acceleration, the rally and the stored options.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "campaign/map/MapScore.h"
#include "campaign/run/RoomCondition.h"
#include "campaign/run/StageMgr.h"
#include "core/hud/EffectSet.h"
#include "state/SaveStore.h"
#include "hero/MeleeDmg.h"
#include "platform/runtime/random.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_find.h"
#include "hero_fixture.h"
#include "platform/world/nav_agent.h"

namespace game::testing {
namespace {

using engine::Vec3;

// Adds QuietFight to the HeroWorld setup, in that order, because the fight can only be arranged in
// a world that already exists. Tests that need a hero outside a fight derive from HeroWorld
// directly: there MeleeAtk does nothing until QuietFight has run.
class TargetingTest : public HeroWorld {
 protected:
  void SetUp() override {
    HeroWorld::SetUp();
    QuietFight();
  }
};

TEST_F(TargetingTest, OneEnemyIsTakenAndAttackedWithoutADistanceTest) {
  // At 28 units a lone enemy still becomes index 0, while the pass cases below drop a far previous
  // target once there are two entries.
  AddEnemy({0, 0, 28});
  targeting->isAuto2 = true;
  targeting->SetTarget();
  EXPECT_EQ(targeting->idxAtk, 0);
  // Auto battle with the agent off: the shot starts (its first frame is a
  // wait; the target is farther than 15 with auto-move on, so he walks).
  Frame();
  EXPECT_TRUE(Walking());
  EXPECT_FALSE(movement->moving) << "only his own tap walks hold the passes off";
  // Standing, without auto-move: he shoots from where he is.
  targeting->autoMove = false;
  // The first half left him walking. Clearing the flag and switching the agent off make him stand,
  // so the next pass is neither held off nor spoiled by the old walk.
  movement->moving = false;
  movement->agent->SetEnabled(false);
  targeting->SetTarget();
  // Two frames are needed because the first one is spent waiting; isAtk is checked after the
  // second.
  Frames(2);
  EXPECT_TRUE(targeting->isAtk);
}

// One target pass over a fresh list. Enemies are added in the order of distances, so a position in
// that vector is also the index in MonsterList that previous and chosen refer to; -1 means no
// target.
struct PassCase {
  const char* what;
  std::vector<float> distances;  // along z from the hero
  int previous;
  int chosen;
  bool walks;
};

class TargetPassTest : public TargetingTest, public ::testing::WithParamInterface<PassCase> {};

TEST_P(TargetPassTest, ChoosesAsTheRulesSay) {
  const PassCase c = GetParam();
  for (float d : c.distances) AddEnemy({0, 0, d});
  targeting->idxAtk = c.previous;
  targeting->SetTarget();
  EXPECT_EQ(targeting->idxAtk, c.chosen) << c.what;
  EXPECT_EQ(Walking(), c.walks) << c.what;
  // Both distances must stand at 100 again after a pass, whichever branch it took. A smaller value
  // left behind would make the next pass compare its enemies with an old result.
  EXPECT_FLOAT_EQ(targeting->closetDist, 100);
  EXPECT_FLOAT_EQ(targeting->TargetDist, 100);
}

// The limit of 6 applies to the nearest enemy, not to the previous target. With {4, 10} and
// previous 1, the nearest is 4 away, so index 1 is kept although it stands at 10. With {20, 30}
// the nearest is at 20, so the target is dropped to -1 and the hero walks. Index 7 lies outside a
// list of two and counts as no previous target, which leaves the nearest, 4 at index 1. Test names
// come from the case index because gtest accepts no spaces or punctuation in them.
INSTANTIATE_TEST_SUITE_P(
    Rules, TargetPassTest,
    ::testing::Values(PassCase{"no previous: the nearest", {9, 4, 12}, -1, 1, false},
                      PassCase{"equal distances: the later entry", {10, 10}, -1, 1, false},
                      PassCase{"none within 100: entry 0", {150, 120}, -1, 0, false},
                      PassCase{"previous kept while the nearest is within 6", {4, 10}, 1, 1, false},
                      PassCase{"previous dropped when the nearest is beyond 6", {20, 30}, 1, -1, true},
                      PassCase{"a stale previous index holds nothing", {9, 4}, 7, 1, false}),
    [](const ::testing::TestParamInfo<PassCase>& info) { return "Case" + std::to_string(info.index); });

TEST_F(TargetingTest, WalkInProgressSuspendsThePasses) {
  AddEnemy({0, 0, 5});
  AddEnemy({0, 0, 8});
  // Raised by hand, without a real walk, so the flag alone is what stops the pass; otherwise the
  // enemy at 5 would be taken as index 0.
  movement->moving = true;
  targeting->idxAtk = -1;
  targeting->SetTarget();
  EXPECT_EQ(targeting->idxAtk, -1);
}

// A walk the player tapped, cut short by an attack (a story line tapped away
// as auto battle strikes): the freeze ends the walk, so the passes go on
// instead of waiting for an arrival that never comes.
TEST_F(TargetingTest, AWalkCutShortByAnAttackLetsThePassesGoOn) {
  AddEnemy({0, 0, 5});
  AddEnemy({0, 0, 8});
  ASSERT_TRUE(movement->WalkTo({0, 0, 3}, {0, 0.5f, 3}, true));
  EXPECT_TRUE(movement->moving);
  targeting->isAuto2 = true;
  targeting->Attack();
  // Checked before any frame runs: Attack itself has to clear the flag, not a later update.
  EXPECT_FALSE(movement->moving);
  Frames(60);
  // Forgetting the target first means that the 0 below can only come from a new pass.
  targeting->idxAtk = -1;
  targeting->SetTarget();
  EXPECT_EQ(targeting->idxAtk, 0);
}

TEST_F(TargetingTest, DestroyedEntriesArePrunedOnePerPassAndChooseNothing) {
  engine::GameObject& a = AddEnemy({0, 0, 5});
  AddEnemy({0, 0, 8});
  engine::GameObject& c = AddEnemy({0, 0, 3});
  engine_->Destroy(&a);
  engine_->Destroy(&c);
  // Destruction takes effect with the frame, but the list keeps its three entries until the passes
  // prune them.
  Frame();
  // Index 2 is the entry of the destroyed enemy at distance 3. TargetBody must answer null for it
  // instead of handing out a dead object.
  targeting->idxAtk = 2;
  EXPECT_EQ(targeting->TargetBody(), nullptr);
  targeting->SetTarget();
  EXPECT_EQ(targeting->MonsterList.size(), 2u);
  // A pass that prunes chooses nothing, even with the living enemy at 8 in the list. The sizes go
  // 3, 2, 1 over two passes, and the third pass finds the survivor, by then at index 0.
  EXPECT_EQ(targeting->idxAtk, -1);
  targeting->SetTarget();
  ASSERT_EQ(targeting->MonsterList.size(), 1u);
  EXPECT_EQ(targeting->idxAtk, -1);
  targeting->SetTarget();
  EXPECT_EQ(targeting->idxAtk, 0);

  // A lone destroyed entry goes the same way.
  engine_->Destroy(targeting->MonsterAt(0));
  Frame();
  targeting->SetTarget();
  EXPECT_TRUE(targeting->MonsterList.empty());
  EXPECT_EQ(targeting->idxAtk, -1);
}

TEST_F(TargetingTest, TwoAccelerationsHalfASecondApartCostTwiceAndEndThreeSecondsAfterTheSecond) {
  const float mana = data->currentBullet;
  targeting->PowerUp();
  EXPECT_FLOAT_EQ(targeting->power, 2);
  EXPECT_FLOAT_EQ(movement->isPower, 2);
  // Timeline: the first start is at 0 s and the second at 0.6 s. After the next 2.9 s the clock
  // reads 3.5 s, past the first one's end at 3.0 s, yet the power is still 2. After 0.2 s more it
  // reads 3.7 s, past 3.6 s, and both values are back at 1. The second start therefore replaces
  // the first one's end instead of adding to it.
  Run(0.6f);
  targeting->PowerUp();
  // Each start costs a fifth of data->bullet, the full mana, so two cost 0.4 of it.
  EXPECT_NEAR(data->currentBullet, mana - 0.4f * data->bullet, 1e-3);
  Run(2.9f);
  EXPECT_FLOAT_EQ(targeting->power, 2);
  Run(0.2f);
  EXPECT_FLOAT_EQ(targeting->power, 1);
  EXPECT_FLOAT_EQ(movement->isPower, 1);
}

TEST_F(TargetingTest, AccelerationRefusals) {
  data->language = 1;
  data->PlayerLv = 4;
  targeting->PowerUp();
  EXPECT_EQ(Speech(), "Insufficient time acceleration <color=red>(requires level 5)</color>");
  data->PlayerLv = 5;
  // Just under the 0.2 that one acceleration costs. The level is raised to 5 first so that the
  // level refusal cannot hide this one.
  data->currentBullet = 0.19f * data->bullet;
  targeting->PowerUp();
  EXPECT_EQ(Speech(), "<color=red>not enough mana</color>");
  EXPECT_FLOAT_EQ(targeting->power, 1);
}

TEST_F(TargetingTest, RallyBringsTheAlliesButNotTheHeroWhereverHeStandsInTheList) {
  engine::GameObject& ally = engine_->CreateObject("Ally");
  ally.transform.SetPosition({10, 0, 10});
  // The hero is second here, so skipping a fixed first entry instead of the hero himself would
  // move him and fail the test.
  targeting->PlayerListInRoom = {&ally, hero};
  hero->transform.SetPosition({1, 0, 2});
  targeting->idxAtk = 0;
  const float mana = data->currentBullet;
  targeting->Back();
  EXPECT_EQ(targeting->idxAtk, -1);
  EXPECT_NEAR(data->currentBullet, mana - 0.1f * data->bullet, 1e-3);
  // The allies gather at the position of playerCanvas. Height is left out of the comparison; x and
  // z are what the rally must match.
  const Vec3 to = targeting->playerCanvas->transform.position();
  EXPECT_FLOAT_EQ(ally.transform.position().x, to.x);
  EXPECT_FLOAT_EQ(ally.transform.position().z, to.z);
  EXPECT_FLOAT_EQ(hero->transform.position().x, 1);
  EXPECT_FLOAT_EQ(hero->transform.position().z, 2);
}

TEST_F(TargetingTest, StoredOptionsReadTolerantly) {
  struct Case {
    const char* optionMove;
    const char* autoPower;
    bool autoMove, power;
  };
  // The order of the rows matters: the first leaves auto-move off and auto-power on, and the
  // second expects the reverse of both, so a read that left old values standing would fail. An
  // unreadable auto-move counts as on, while 1.5 and oops count as off for auto-power.
  for (const Case& c : {Case{"0", "1", false, true}, Case{"x", "1.5", true, false}, Case{"", "oops", true, false}}) {
    SaveStore::SetString("optionMove", c.optionMove);
    SaveStore::SetString("autoPower", c.autoPower);
    targeting->AutoStart();
    Run(3.05f);
    // Ends this row's routine before the next row calls AutoStart, so that two of them never run
    // side by side.
    targeting->StopRoutine(engine::Name("autoMode"));
    EXPECT_EQ(targeting->autoMove, c.autoMove) << c.optionMove;
    EXPECT_EQ(targeting->autoPower, c.power) << c.autoPower;
  }
}

TEST_F(TargetingTest, SpiritDigitsDecodeBySlot) {
  // Each decimal digit belongs to one slot, counted from the units: 3010 gives 0, 1, 0, 3 for
  // element1 to element4. The levels are packed the same way, so 5020 gives level2 = 2 from the
  // tens and level4 = 5 from the thousands.
  data->skill7 = 3010;
  data->level7 = 5020;
  targeting->elementReset();
  EXPECT_EQ(targeting->element1, 0);
  EXPECT_EQ(targeting->element2, 1);
  EXPECT_EQ(targeting->element3, 0);
  EXPECT_EQ(targeting->element4, 3);
  EXPECT_FLOAT_EQ(targeting->level2, 2);
  EXPECT_FLOAT_EQ(targeting->level4, 5);
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

class WayOnTest : public HeroWorld {
 protected:
  // Enters area 0 of the labyrinth the way the map's popup does.
  void EnterArea() {
    MapScore& map = *engine_->FindObjectOfType<MapScore>();
    map.go = 0;
    map.page = 0;
    map.Go(0);
    Run(1.5f);
    // The flag is true inside an area, and InfoGo refuses to open the panel while it is set. A
    // failed ASSERT leaves this helper only; the calling test would run on.
    ASSERT_TRUE(targeting->isTown);
    // Stopping the routine, emptying the list and halting the agent leave a still hero in an empty
    // room, so any walk seen later comes from the test's own SetTarget call.
    targeting->StopRoutine(engine::Name("autoMode"));
    targeting->MonsterList.clear();
    movement->moving = false;
    if (engine::NavAgent* agent = movement->agent.get()) agent->SetEnabled(false);
  }
};

TEST_F(WayOnTest, EmptyRoomWalksOnToTheWayOnSpotWithAutoMoveOnly) {
  EnterArea();
  targeting->autoMove = false;
  targeting->SetTarget();
  EXPECT_FALSE(Walking());

  targeting->autoMove = true;
  targeting->SetTarget();
  ASSERT_TRUE(Walking());
  // The marker stands a unit short of a room's way-on spot.
  const Vec3 marker = movement->point->transform.position();
  bool onAGate = false;
  for (RoomCondition* room : engine_->FindObjectsOfType<RoomCondition>()) {
    const Vec3 gate = room->gameObject().transform.GetChild(RoomCondition::kGateChild)->position();
    // The marker must match some room's gate, one unit lower in z; which room it is stays open.
    // For a gate at z = 20 the marker stands at z = 19.
    onAGate = onAGate || (std::abs(marker.x - gate.x) < 1e-3f && std::abs(marker.z - (gate.z - 1)) < 1e-3f);
  }
  EXPECT_TRUE(onAGate);
  EXPECT_FLOAT_EQ(marker.y, 2);
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

// Leaves out QuietFight, so each test starts outside a fight, which the first half of the melee
// test depends on.
class ControlsTest : public HeroWorld {};

TEST_F(ControlsTest, InformationPageShowsTheWeaponSkillChanceInTownOnly) {
  engine::GameObject& info = engine_->CreateObject("Info");
  for (int i = 0; i < 5; ++i) engine_->CreateObject("Page" + std::to_string(i), &info);
  engine::Text& line =
      engine_->CreateObject("Chance", &info.transform.GetChild(4)->gameObject()).AddComponent<engine::Text>();
  // Closed beforehand, so that finding it active later proves InfoGo opened it.
  info.SetActive(false);
  targeting->info = &info;
  targeting->chance = &line;
  struct Case {
    int skill;
    float level;
    int language;
    const char* text;
  };
  // The row with skill 9 must directly follow the one with skill 4, since it expects that row's
  // text to remain.
  for (const Case& c : {Case{2, 0, 0, "30.0% 본스피어\n20.0%"}, Case{5, 3, 1, "30.0% Stun\n20.0%"},
                        Case{0, 0, 1, "No special skills\n20.0%"}, Case{4, 1, 1, "30.0%Teeth Multiple\n20.0%"},
                        Case{9, 0, 1, "30.0%Teeth Multiple\n20.0%"}}) {
    data->skill = c.skill;
    data->level = c.level;
    data->language = c.language;
    targeting->InfoGo(4);
    EXPECT_EQ(line.text, c.text) << c.skill;  // an unknown skill keeps the last text
  }
  EXPECT_TRUE(info.activeSelf());
  EXPECT_TRUE(info.transform.GetChild(4)->gameObject().activeSelf());
  EXPECT_FALSE(info.transform.GetChild(0)->gameObject().activeSelf());

  info.SetActive(false);
  targeting->isTown = true;
  targeting->InfoGo(4);
  EXPECT_FALSE(info.activeSelf());
}

TEST_F(ControlsTest, LockedModesRefuseWithTheirToasts) {
  data->language = 1;
  data->auto3 = 0;
  data->auto_ = 0;
  // Level 4 is already past the 3 named in the first toast, so level alone does not open that
  // mode. For AutoPower it is one level short of 5.
  data->PlayerLv = 4;
  EffectSet& notices = EffectSet::Instance();
  movement->Auto();
  EXPECT_EQ(notices.lastText, "Requirement: Player level 3");
  EXPECT_FALSE(movement->isAuto3);
  targeting->Auto2();
  EXPECT_EQ(notices.lastText, "<color=red>need to clear 1-1</color>");
  EXPECT_FALSE(targeting->isAuto2);
  targeting->AutoPower();
  EXPECT_EQ(notices.lastText, "Requirement: Player level 5");
  EXPECT_FALSE(targeting->autoPower);
}

TEST_F(ControlsTest, MeleeSwingShowsTheHitboxWithTheHerosDamageOnlyInAFight) {
  engine::GameObject* melee = targeting->Melee.get();
  ASSERT_NE(melee, nullptr);
  // Before the fight begins a swing must neither show the hitbox nor set isAtk.
  targeting->MeleeAtk();
  EXPECT_FALSE(melee->activeSelf());
  EXPECT_FALSE(targeting->isAtk);

  QuietFight();
  engine::Random::ScriptInts({0});  // the double strike needs artifacts: 0 < 0 never holds
  targeting->MeleeAtk();
  EXPECT_TRUE(melee->activeSelf());
  EXPECT_TRUE(targeting->isAtk);
  EXPECT_FLOAT_EQ(melee->GetComponent<MeleeDmg>()->dmg, data->dmg);
  // An attackspeed of 1 gives (2 - 1) / 2 = 0.5 s, which the run of 0.6 s below outlasts.
  EXPECT_FLOAT_EQ(targeting->atkCool, (2 - data->attackspeed) / 2);
  // Sent by name to the hero's components. It hides the hitbox straight away; isAtk is checked
  // after the cooldown has passed.
  hero->SendMessage("MeleeOff");
  EXPECT_FALSE(melee->activeSelf());
  Run(0.6f);
  EXPECT_FALSE(targeting->isAtk);
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

// Auto battle in the first labyrinth area of the shipped world, with the
// enemies its rooms really hold: the hero finds, walks to and shoots them
// by himself.
TEST_F(WayOnTest, AutoBattleClearsEveryRoomOfTheAreaAndWalksOnToTheExit) {
  data->auto_ = 1;
  data->PlayerLv = 10;
  data->dmg = 500;
  MapScore& map = *engine_->FindObjectOfType<MapScore>();
  map.go = 0;
  map.page = 0;
  // Entered without EnterArea, which would empty the enemy list and stop the routine that this
  // test relies on.
  map.Go(0);
  targeting->isAuto2 = true;
  engine::GameObject& rooms = map.startPoint[0]->transform.GetChild(2)->gameObject();
  // Bound before the fight and polled as it goes on: the last child of the rooms object is taken
  // as the final room.
  const RoomCondition& last = *rooms.children().back()->GetComponent<RoomCondition>();
  int seen = 0;
  // Gives up after 80 steps of 0.5 s, 40 s of game time, so a stuck hero fails the test instead of
  // hanging it.
  for (int i = 0; i < 80 && !last.isClearRoom; ++i) {
    Run(0.5f);
    // Keeps the peak, because the list is empty again by the end; without it, an area that never
    // registered an enemy could look like a cleared one.
    seen = std::max(seen, static_cast<int>(targeting->MonsterList.size()));
  }
  EXPECT_GT(seen, 0) << "the rooms registered their enemies";
  EXPECT_TRUE(last.isClearRoom) << "and the hero walked on and felled them all";
  EXPECT_TRUE(targeting->MonsterList.empty());
  // Then on to the exit, which finishes the run.
  StageMgr& stage = *engine_->FindObjectOfType<StageMgr>();
  for (int i = 0; i < 30 && !stage.finishPanel->activeSelf(); ++i) Run(0.5f);
  EXPECT_TRUE(stage.finishPanel->activeSelf());
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

TEST_F(ControlsTest, TheWorldsInformationPanelOpensFromTheHudInTownOnly) {
  engine::Button* button = engine::ui::FindWidget<engine::Button>(*engine_, "HUD/HeroButtons/InfoBtn");
  ASSERT_NE(button, nullptr);
  engine::GameObject* info = targeting->info.get();
  ASSERT_NE(info, nullptr);
  ASSERT_TRUE(button->Press());
  EXPECT_TRUE(info->activeSelf());
  EXPECT_TRUE(info->transform.GetChild(0)->gameObject().activeSelf());
  // The fifth tab turns to the weapon skill's chance.
  data->language = 1;
  data->skill = 1;
  engine::ui::FindWidget<engine::Button>(*engine_, "HUD/Info/Tab4")->Press();
  EXPECT_FALSE(info->transform.GetChild(0)->gameObject().activeSelf());
  EXPECT_TRUE(info->transform.GetChild(4)->gameObject().activeSelf());
  EXPECT_EQ(targeting->chance->text, "30.0% Teeth Multishot\n20.0%");
  // A tap on its X closes it, whatever HUD button lies under it.
  engine::GameObject* close = engine::ui::FindWidget(*engine_, "HUD/Info/InfoClose");
  ASSERT_NE(close, nullptr);
  // Taps a screen point instead of pressing the widget, so whatever lies on top at that point
  // receives it.
  engine::ui::TapAt(*engine_, engine::ui::ScreenPointOf(*close));
  EXPECT_FALSE(info->activeSelf());

  targeting->isTown = true;
  button->Press();
  EXPECT_FALSE(info->activeSelf());
}

}  // namespace
}  // namespace game::testing
