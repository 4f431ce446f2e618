// The town watcher's beats and the difficulty modes in the shipped world.
#include <gtest/gtest.h>

#include "state/SaveStore.h"
#include "items/model/Inventory.h"
#include "items/model/ItemDatabase.h"
#include "platform/runtime/time.h"
#include "platform/ui/text.h"
#include "director_fixture.h"
#include "state/GameState.h"

namespace game::testing {
namespace {

class WatcherTest : public DirectorWorld {
 protected:
  // Slots 0 .. last stored as cleared (3), with a grade in each of those
  // areas, and auto battle unlocked as the town's word after area 0 did.
  static void ClearedUpTo(int last) {
    for (int i = 0; i <= last; ++i) {
      Store("tut" + std::to_string(i), "3");
      if (i < 45) Store("Score" + std::to_string(i), "3");
    }
    Store("auto", "1");
  }
  int ClawWands() const {
    const Item* wand = &ItemDatabase::instance->itemDB[15];
    return Inventory::instance->Contains(wand) ? wand->count : 0;
  }
};

TEST_F(WatcherTest, TheAutoBattleBeatUnlocksAutoBattleAndPlaysAgainUntilArea1IsCleared) {
  Store("tut0", "3");
  Store("Score0", "3");
  Store("tut1", "1");
  StartStoryWorld();
  TapThrough(3);
  EXPECT_EQ(Record().auto_, 1);
  EXPECT_EQ(SaveStore::GetString("auto", "0"), "1");
  EXPECT_TRUE(Shown(Director().up));
  EXPECT_TRUE(Shown(Director().startAlarm2[0]));
  EXPECT_TRUE(Shown(Director().ing));
  EXPECT_FALSE(Shown(Director().self));
  EXPECT_FALSE(PlayerMovement::Instance().dontMove);

  engine_->LoadSceneNow(1);
  Run(5);
  EXPECT_FALSE(Shown(Director().ing));
  TapThrough(3);
  EXPECT_TRUE(Shown(Director().ing));  // the same beat, to its caption
}

// NEXT from the finish panel goes on without the town, whose words wait on
// the slots the clears move on: what they unlock must come whatever the way.
TEST_F(WatcherTest, GoingOnFromArea0ToArea2LosesNeitherAutoBattleNorTheWandNorArea2sStory) {
  StartStoryWorld();
  Record().PlayerLv = 30;  // no level-up panel stops the game on the way
  Choose(0);
  Map().Go(0);
  ASSERT_TRUE(WalkToExit(0));
  Stage().NextStage();
  ASSERT_TRUE(WalkToExit(1, 60));
  EXPECT_EQ(Started("Tutorial2"), 1);
  Stage().NextStage();
  ASSERT_TRUE(WalkToExit(2, 60));
  EXPECT_EQ(Started("Tutorial3"), 1) << "area 2's story plays though the wand's word was not heard";
  EXPECT_EQ(ClawWands(), 1) << "the clear that moved the wand's slot on gave it";
  EXPECT_EQ(State().story.Slot(2), 3);

  Stage().Return();
  Run(1.5f);  // through the loader, back in the town
  ASSERT_EQ(engine_->activeScene(), 1);
  Run(4.5f);
  TapThrough(3);
  EXPECT_EQ(Record().auto_, 1);
  EXPECT_EQ(SaveStore::GetString("auto", "0"), "1");
  EXPECT_TRUE(PlayerTargeting::Instance().isAuto2);
  EXPECT_EQ(ClawWands(), 1);

  // Told once: the next start has nothing more to say.
  engine_->LoadSceneNow(1);
  Run(4.5f);
  EXPECT_FALSE(Shown(Director().dia));
  EXPECT_EQ(ClawWands(), 1);
}

TEST_F(WatcherTest, AFullBagAtArea2sClearKeepsTheWandsWordForTheTown) {
  ClearedUpTo(1);
  Store("tut2", "1");
  StartStoryWorld(0.5f);
  Inventory::instance->SetSlotCnt(static_cast<int>(Inventory::instance->items.size()));
  Run(4.5f);  // the town's word finds the bag full too
  TutorialMgr::AreaCleared(2);
  EXPECT_EQ(ClawWands(), 0);
  EXPECT_EQ(State().story.Slot(2), 1) << "a refused grant never moves the slot on";
  EXPECT_EQ(State().story.Slot(3), 1);
  EXPECT_EQ(SaveStore::GetString("tut2", ""), "1");
}

TEST_F(WatcherTest, TheClawWandIsGivenOnce) {
  ClearedUpTo(1);
  Store("tut2", "1");
  StartStoryWorld();
  EXPECT_EQ(ClawWands(), 1);
  EXPECT_EQ(State().story.Slot(2), 2);
  EXPECT_EQ(SaveStore::GetString("tut2", ""), "2");
  TapThrough(3);
  EXPECT_TRUE(Shown(Director().startAlarm3[0]));

  engine_->LoadSceneNow(1);
  Run(4.5f);
  TapThrough(3);
  EXPECT_EQ(ClawWands(), 1);
}

TEST_F(WatcherTest, AFullBagKeepsTheClawWandBeatForLater) {
  ClearedUpTo(1);
  Store("tut2", "1");
  English();
  StartStoryWorld(0.5f);
  Inventory::instance->SetSlotCnt(static_cast<int>(Inventory::instance->items.size()));
  Run(4.5f);  // past the camera's opening fade, which holds the hero a moment
  EXPECT_EQ(ClawWands(), 0);
  EXPECT_EQ(State().story.Slot(2), 1);
  EXPECT_EQ(SaveStore::GetString("tut2", ""), "1");
  EXPECT_TRUE(Toasted("The bag is full."));
  EXPECT_FALSE(Shown(Director().dia));
  EXPECT_FALSE(PlayerMovement::Instance().dontMove);

  // Room again: the beat gives it at the next start of the world.
  engine_->LoadSceneNow(1);
  Run(4.5f);
  EXPECT_EQ(ClawWands(), 1);
}

TEST_F(WatcherTest, ABeatWhoseAreaHasNoGradeInThisLifePlaysNothing) {
  Store("tut0", "3");
  Store("tut1", "3");
  Store("auto", "1");
  Store("tut2", "1");  // area 1 not graded since a reincarnation
  Store("tut4", "1");  // a later beat's gate holds too
  Store("Score3", "2");
  StartStoryWorld();
  TapThrough(3);
  EXPECT_EQ(ClawWands(), 0);
  EXPECT_FALSE(Shown(Director().dia));
  EXPECT_FALSE(Shown(Director().ing));
}

TEST_F(WatcherTest, TheFathersSoulRaisesCommandOnce) {
  ClearedUpTo(24);
  Store("tut25", "1");
  StartStoryWorld();
  const float control = Record().control;
  TapThrough(5);
  EXPECT_FLOAT_EQ(Record().control, control + 300);
  EXPECT_EQ(SaveStore::GetString("legend", "0"), "1");

  engine_->LoadSceneNow(1);
  Run(4.5f);
  TapThrough(5);
  EXPECT_FLOAT_EQ(Record().control, control + 300);
}

TEST_F(WatcherTest, ClearingTheLastAreaOnNormalStartsHardMode) {
  ClearedUpTo(44);
  Store("tut45", "1");
  StartStoryWorld();
  EXPECT_FALSE(Shown(Director().diffBtn));
  TapThrough(6);
  EXPECT_EQ(Record().hard, 10);
  EXPECT_EQ(SaveStore::GetString("hard", ""), "10");
  EXPECT_EQ(SaveStore::GetString("tut45", ""), "3");
  for (size_t i = 0; i < 45; ++i) {
    EXPECT_EQ(Map().Score[i], 0);
    EXPECT_EQ(Map().oldScore[i], 0);
  }
  EXPECT_EQ(SaveStore::GetString("oldScore44", ""), "0");
  EXPECT_TRUE(Shown(Director().diffBtn));
  EXPECT_FALSE(Shown(Director().self));
  EXPECT_FALSE(PlayerMovement::Instance().dontMove);
  EXPECT_NE(Record().showDif.value().find("I+300%"), std::string::npos);

  // Nothing to clear in this life any more: no mode at the next start.
  engine_->LoadSceneNow(1);
  Run(4.5f);
  TapThrough(6);
  EXPECT_EQ(Record().hard, 10);
}

TEST_F(WatcherTest, TheBlacksmithBeatStopsTheGameForItsThoughtsAndPointsToTown) {
  ClearedUpTo(4);
  Store("tut5", "1");
  English();
  StartStoryWorld();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);  // the hero's thoughts stop the game
  TapThrough(3);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
  TapThrough(3);
  EXPECT_TRUE(Shown(Director().right));
  EXPECT_EQ(Director().ingTxt->text, "<color=green>Blacksmith Tiris</color> is waiting for you in town.");
  EXPECT_FALSE(PlayerMovement::Instance().dontMove);
}

// Each mode raises one step from the difficulty the last area was cleared at.
struct ModeCase {
  int from, to;
  const char* caption;  // a piece of the caption afterwards
};

class WatcherModeTest : public WatcherTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(WatcherModeTest, TheNextModeRaisesTheDifficultyOneStepAndWipesEveryGrade) {
  const ModeCase& c = GetParam();
  ClearedUpTo(44);
  for (int i = 0; i < 45; ++i) Store("oldScore" + std::to_string(i), "5");
  Store("hard", std::to_string(c.from));
  StartStoryWorld();
  TapThrough(6);
  EXPECT_EQ(Record().hard, c.to);
  EXPECT_EQ(SaveStore::GetString("hard", ""), std::to_string(c.to));
  EXPECT_EQ(SaveStore::GetString("tut45", "-"), "-");  // only the first mode marks the campaign's end
  for (size_t i = 0; i < 45; ++i) EXPECT_EQ(Map().oldScore[i], 0);
  EXPECT_EQ(SaveStore::GetString("oldScore0", ""), "0");
  EXPECT_TRUE(Shown(Director().diffBtn));
  EXPECT_NE(Record().showDif.value().find(c.caption), std::string::npos) << Record().showDif.value();
}

INSTANTIATE_TEST_SUITE_P(Steps, WatcherModeTest,
                         ::testing::Values(ModeCase{10, 40, "I+900%"}, ModeCase{40, 160, "I+3000%"}));

TEST_F(WatcherTest, TheDirectorMarksThePauseOfTheApp) {
  ClearedUpTo(0);
  StartStoryWorld();
  engine_->SetApplicationPaused(true);
  Reopen();  // what the file holds
  EXPECT_EQ(SaveStore::GetString("quit", ""), "0");
}

TEST_F(WatcherTest, ATapDuringAPauseIsIgnored) {
  Store("tut0", "3");
  Store("Score0", "3");
  Store("tut1", "1");
  StartStoryWorld(1.65f);  // the first line is up; its pause of 0.8 s runs
  Tap(0.1f);
  EXPECT_EQ(Record().auto_, 0);  // still on the first line
  Run(1);
  Tap(0.1f);
  Run(1);
  EXPECT_EQ(Record().auto_, 1);  // the second line came with the tap after the pause
}

}  // namespace
}  // namespace game::testing
