// A run through the shipped world: from the town's map into area 0, through
// its rooms to the exit, the finish, the continue and the way back.
#include <gtest/gtest.h>

#include "campaign/TutorialMgr.h"
#include "campaign/run/NeverDestroy.h"
#include "campaign/run/SummonSave.h"
#include "state/SaveStore.h"
#include "hero/UnitHolder.h"
#include "platform/ui/ui_find.h"
#include "game/campaign/campaign_fixture.h"
#include "state/GameState.h"

namespace game::testing {
namespace {

// The checks build on one another: entry spends a ticket, the walk to the exit writes the grades
// and stops the clock, and the continue starts from that finished state, so the blocks cannot
// change places.
TEST_F(CampaignTest, AreaZeroIsEnteredClearedFinishedAndContinued) {
  StartWorld();
  // Both ticket checks compare with this count, taken before entry: it is one lower after Go and
  // still one lower after NextStage, so going on to area 1 is free.
  const float tickets = Record().energy;
  Choose(0);
  Map().Go(0);
  EXPECT_FLOAT_EQ(Record().energy, tickets - 1);
  EXPECT_EQ(Map().GoingStage, 0);
  EXPECT_TRUE(Area(0).activeSelf());
  EXPECT_TRUE(Registry().isTown);
  EXPECT_FALSE(Map().summonPop->activeSelf());
  EXPECT_TRUE(Stage().timeBar->activeSelf());
  Run(1.5f);
  EXPECT_TRUE(Condition(0, 0).playerInThisRoom);

  ASSERT_TRUE(WalkToExit(0));
  EXPECT_EQ(Map().Score[0], 5);
  EXPECT_EQ(Map().oldScore[0], 5);
  EXPECT_EQ(State().story.Slot(0), 3);
  EXPECT_EQ(State().story.Slot(1), 1);
  EXPECT_EQ(SaveStore::GetString("oldScore0", ""), "5");
  EXPECT_FALSE(Stage().ClockRunning());
  // A room left behind is switched off for good.
  EXPECT_FALSE(Room(0, 0).activeSelf());

  // The monsters-left line follows the registry and the language.
  Stage().timeCal();
  // The list is filled by hand, and an entry need not be a monster: the object of room 1 serves as
  // one, and the line then ends in "1". Half a second runs after each change so that the line is
  // refreshed before it is read.
  Registry().MonsterList.clear();
  Run(0.5f);
  const std::string none = Stage().monster->text;
  ASSERT_FALSE(none.empty());
  Registry().MonsterList.emplace_back(&Room(0, 1));
  Run(0.5f);
  EXPECT_NE(Stage().monster->text, none);
  EXPECT_EQ(Stage().monster->text.back(), '1');
  Registry().MonsterList.clear();
  Run(0.5f);
  EXPECT_EQ(Stage().monster->text, none);
  // Subtracting from 1 swaps languages 0 and 1, so doing it twice restores the first one and the
  // text must match the stored copy again.
  Record().language = 1 - Record().language;
  Run(0.5f);
  EXPECT_NE(Stage().monster->text, none);
  Record().language = 1 - Record().language;
  Run(0.5f);
  EXPECT_EQ(Stage().monster->text, none);

  Stage().NextStage();
  EXPECT_EQ(Map().GoingStage, 1);
  EXPECT_FLOAT_EQ(Record().energy, tickets - 1);
  EXPECT_TRUE(Area(1).activeSelf());
  EXPECT_FALSE(Stage().finishPanel->activeSelf());
  EXPECT_TRUE(Stage().ClockRunning());
}

TEST_F(CampaignTest, TheTownControlGoesBackThroughTheLoaderWithOnePersistentHolder) {
  StartWorld();
  Choose(0);
  Map().Go(0);
  ASSERT_TRUE(WalkToExit(0));
  // The command is set before Return so that the persistent holder can pick it up: saveCon reads
  // 12 once the town is back, then 0 after the command has been handed over.
  Record().currentControl = 12;
  Stage().Return();
  Run(0.1f);
  EXPECT_EQ(engine_->activeScene(), 3);
  Run(1);
  EXPECT_EQ(engine_->activeScene(), 1);
  ASSERT_NE(NeverDestroy::Instance, nullptr);
  // The holder outlives the scene change, so a reloaded town that made another one would show up
  // here as a count of 2.
  EXPECT_EQ(engine_->FindObjectsOfType<NeverDestroy>().size(), 1u);
  EXPECT_FLOAT_EQ(NeverDestroy::Instance->saveCon, 12);
  Run(4.5f);
  // The command in use came back with the units, then the carrier is empty.
  EXPECT_FLOAT_EQ(Record().currentControl, 12);
  EXPECT_FLOAT_EQ(NeverDestroy::Instance->saveCon, 0);
  EXPECT_FALSE(Registry().isTown);
  EXPECT_EQ(Map().GoingStage, 0);
}

TEST_F(CampaignTest, LivingUnitsCrossTheReturnAndComeBackSwitchedOn) {
  StartWorld();
  engine::GameObject& holder = *UnitHolder();
  // Living or fallen is told by the Body child's active flag; the group object itself is made the
  // same way for both.
  auto unit = [&](const char* name, bool alive) {
    engine::GameObject& group = engine_->CreateObject(name, &holder);
    engine_->CreateObject("Body", &group).SetActive(alive);
  };
  unit("Living", true);
  unit("Fallen", false);
  Choose(0);
  Map().Go(0);
  ASSERT_TRUE(WalkToExit(0));
  Stage().Return();
  Run(1.5f);
  ASSERT_EQ(engine_->activeScene(), 1);
  engine::GameObject* saved = SummonSave::Existing(*engine_);
  ASSERT_NE(saved, nullptr);
  // One child means that the living group alone was taken along; the fallen one was dropped before
  // the town loaded.
  EXPECT_EQ(saved->transform.childCount(), 1);
  Run(4.5f);
  // The holder is asked for again because the reference taken above belongs to the world before
  // the scene changes.
  engine::GameObject& home = *UnitHolder();
  // A lower bound, with the search below going by name, lets the holder contain other groups too.
  ASSERT_GE(home.transform.childCount(), 1);
  engine::GameObject* living = nullptr;
  for (int i = 0; i < home.transform.childCount(); ++i) {
    engine::GameObject& o = home.transform.GetChild(i)->gameObject();
    if (o.name() == "Living") living = &o;
    EXPECT_NE(o.name(), "Fallen");
  }
  ASSERT_NE(living, nullptr);
  EXPECT_TRUE(living->activeInHierarchy());
  EXPECT_EQ(saved->transform.childCount(), 0);
}

}  // namespace
}  // namespace game::testing
