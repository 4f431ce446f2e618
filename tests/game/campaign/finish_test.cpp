// The run's grade clock and its finish: one clock at a nominal frame pace,
// the rewards and records, the first-S item, the continue and its refusals.
#include <gtest/gtest.h>

#include <cmath>

#include "campaign/TutorialMgr.h"
#include "campaign/run/NeverDestroy.h"
#include "core/FramePace.h"
#include "core/hud/EffectSet.h"
#include "state/SaveStore.h"
#include "items/model/Inventory.h"
#include "items/model/ItemDatabase.h"
#include "platform/runtime/format.h"
#include "platform/runtime/random.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "rewards/Achievement.h"
#include "game/campaign/campaign_fixture.h"
#include "state/GameState.h"

namespace game::testing {
namespace {

class FinishTest : public CampaignTest {
 protected:
  void SetUp() override {
    CampaignTest::SetUp();
    StartWorld();
    Record().language = 1;
  }
  void TearDown() override {
    engine::Random::ClearScript();
    CampaignTest::TearDown();
  }
  // The finish of area g paid with n tickets at difficulty h with grade s.
  void FinishAt(int g, int n, int h, int s) {
    Map().GoingStage = g;
    Map().admitCnt = n;
    Record().hard = h;
    Stage().currentScore = s;
    Stage().Finish();
  }
  const std::string& Text(engine::Ref<engine::Text>& t) { return t->text; }
  const std::string& LastToast() { return EffectSet::Instance().lastText; }
};

TEST_F(FinishTest, OneClockRunsAtOneNominalFramePerTickWhateverTheFrameRate) {
  Stage().Go2(0);
  const float cool = Stage().gradeCool;
  Run(2);
  const float once = cool - Stage().gradeTime;
  // Every start restarts the one clock instead of adding another.
  Stage().Go2(1);
  Stage().Go2(1);
  Stage().gradeTime = cool;
  engine_->Run(2, 1.0f / 30);
  const float thrice = cool - Stage().gradeTime;
  EXPECT_NEAR(once, 5 * kFrameSeconds, 1.01f * kFrameSeconds);
  EXPECT_NEAR(thrice, once, 1.01f * kFrameSeconds);
}

TEST_F(FinishTest, ASpentBudgetLowersTheGradeAndRefillsIt) {
  Stage().Go2(0);
  EXPECT_EQ(Text(Stage().grade), "Clear Rank: S");
  Stage().gradeTime = kFrameSeconds / 2;
  Run(1);
  EXPECT_EQ(Stage().currentScore, 4);
  EXPECT_EQ(Text(Stage().grade), "Clear Rank: A");
  EXPECT_GT(Stage().gradeTime, Stage().gradeCool - 3 * kFrameSeconds);
}

struct RewardCase {
  int g, n, h, s;
  float stones;
  int enhancement;
  float firstGold, gradeGold;
};

class RewardTest : public FinishTest, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(RewardTest, TheFinishPaysByAreaTicketsDifficultyAndGrade) {
  const RewardCase c = GetParam();
  Map().Score[static_cast<size_t>(c.g)] = 0;
  Map().oldScore[static_cast<size_t>(c.g)] = 5;  // no first-S draw
  const float stones = Record().monPt, gold = Record().gold;
  const int enhancement = Record().itemPt;
  FinishAt(c.g, c.n, c.h, c.s);
  EXPECT_NEAR(Record().monPt - stones, c.stones, 0.01f);
  EXPECT_EQ(Record().itemPt - enhancement, c.enhancement);
  EXPECT_NEAR(Record().gold - gold, c.firstGold + c.gradeGold, 0.05f);
  EXPECT_EQ(Text(Stage().stoneGet), "+" + engine::Format::N0(c.stones));
  EXPECT_EQ(Text(Stage().itemGet), "+" + std::to_string(c.enhancement));
  EXPECT_EQ(Text(Stage().gradeGet), "+" + engine::Format::N0(c.gradeGold));
  EXPECT_EQ(Text(Stage().firstGet), "Extra Gold +" + engine::Format::N0(c.firstGold));
  // The grade earned reads on its badge.
  const engine::GameObject& badge = Stage().gradeSelf->gameObject();
  EXPECT_TRUE(badge.activeSelf());
  EXPECT_EQ(badge.transform.GetChild(0)->gameObject().GetComponent<engine::Text>()->text, c.s == 5 ? "S" : "B");
}

INSTANTIATE_TEST_SUITE_P(Table, RewardTest,
                         ::testing::Values(RewardCase{0, 1, 1, 5, 63, 12, 360, 360},
                                           // 60 x 2 x 2 x 1.5 + 1 x 3; 12 x 1.5 x 2; (1 + 2) x c x 1.35 x 2
                                           RewardCase{7, 2, 10, 3, 363, 36, 2430, 1944}));

// The first-clear gold belongs to this life's record: after a reincarnation
// (a best grade of the last life, none in this one) it is paid again, and an
// area already cleared in this life pays none whatever the last life did.
TEST_F(FinishTest, TheFirstClearGoldFollowsThisLifesRecordNotTheLastLifes) {
  Map().Score[0] = 3;
  Map().oldScore[0] = 0;
  const float gold = Record().gold;
  FinishAt(0, 1, 1, 5);
  EXPECT_EQ(Text(Stage().firstGet), "already done");
  EXPECT_NEAR(Record().gold - gold, 360, 0.05f) << "the grade's gold alone";
}

// NEXT needs a ticket left: with none the run goes back to town.
TEST_F(FinishTest, TheContinueIsRefusedWithNoTicketLeft) {
  FinishAt(0, 1, 1, 5);
  Record().energy = 0;
  Stage().NextStage();
  EXPECT_EQ(Map().GoingStage, 0);
  EXPECT_TRUE(Stage().finishPanel->activeSelf());
  Run(1.6f);
  EXPECT_EQ(engine_->activeScene(), 3);
}

TEST_F(FinishTest, AGradeBelowZeroIsAFailureWithNoRecordAndTheContinueReturns) {
  const float gold = Record().gold;
  FinishAt(0, 1, 1, -1);
  EXPECT_EQ(Text(Stage().firstGet), "Failed");
  EXPECT_FALSE(Stage().firstImg->activeSelf());
  EXPECT_TRUE(Stage().gradeSelf2->activeSelf());
  EXPECT_EQ(Stage().gradeSelf2->transform.GetChild(0)->gameObject().GetComponent<engine::Text>()->text, "X");
  EXPECT_FALSE(Stage().gradeSelf->gameObject().activeSelf());
  EXPECT_NEAR(Record().gold - gold, 1.2f * 150, 0.01f);
  EXPECT_EQ(Map().Score[0], 0);
  EXPECT_EQ(Map().oldScore[0], 0);
  EXPECT_EQ(State().story.Slot(0), 3);
  Stage().NextStage();
  EXPECT_EQ(LastToast(), "I couldn't clear the labyrinth this time, so I'll return in a while.");
  Run(1.4f);
  EXPECT_EQ(engine_->activeScene(), 1);
  Run(0.2f);
  EXPECT_EQ(engine_->activeScene(), 3);
}

TEST_F(FinishTest, TheLastAreaMarksTheCampaignsEndAndCannotBeContinuedPast) {
  Map().Score[43] = 5;
  FinishAt(44, 1, 1, 5);
  EXPECT_EQ(State().story.Slot(44), 3);
  EXPECT_EQ(State().story.Slot(45), 1);
  EXPECT_EQ(Achievement::Instance().doing[8], 1);
  Stage().NextStage();
  EXPECT_EQ(Map().GoingStage, 44);
  EXPECT_EQ(LastToast(), "This is the last area of the labyrinth, so we will return in a while.");
  Run(1.6f);
  EXPECT_EQ(engine_->activeScene(), 3);
}

TEST_F(FinishTest, AFirstSThatFindsTheBagFullWaitsUntilThereIsRoom) {
  Inventory& bag = *Inventory::instance;
  bag.SetSlotCnt(static_cast<int>(bag.items.size()));
  engine::Random::ScriptInts({7, 0});  // kind 7, tier 0: item 35
  FinishAt(0, 1, 1, 5);
  Item* item = ItemDatabase::instance->At(35);
  EXPECT_FALSE(bag.Contains(item));
  EXPECT_EQ(Text(Stage().firstGetS), "There is not enough room in your bag.");
  EXPECT_EQ(SaveStore::GetString(StageMgr::kPendingKey, ""), "35");
  EXPECT_EQ(Map().oldScore[0], 5);
  // Still no room: it keeps waiting.
  EXPECT_FALSE(Stage().GrantPending());
  bag.SetSlotCnt(bag.SlotCnt() + 1);
  EXPECT_TRUE(Stage().GrantPending());
  EXPECT_TRUE(bag.Contains(item));
  EXPECT_EQ(SaveStore::GetString(StageMgr::kPendingKey, "x"), "");
}

TEST_F(FinishTest, AFirstSItemIsTakenFromTheDatabaseOnlyWhenItIsThere) {
  ItemDatabase::instance->itemDB.resize(150);
  engine::Random::ScriptInts({30, 999});  // kind 30, tier 3: index 153
  FinishAt(44, 1, 160, 5);
  EXPECT_EQ(Map().oldScore[44], 5);
  EXPECT_EQ(SaveStore::GetString(StageMgr::kPendingKey, ""), "");
  EXPECT_FALSE(Stage().firstImgS->gameObject().activeSelf());
}

TEST_F(FinishTest, AnAreaAlreadySInAPreviousLifeGivesNoItem) {
  Map().oldScore[0] = 5;
  const size_t owned = Inventory::instance->items.size();
  FinishAt(0, 1, 1, 5);
  EXPECT_EQ(Text(Stage().firstGetS), "already done");
  EXPECT_EQ(Inventory::instance->items.size(), owned);
}

TEST_F(FinishTest, OnlyTheTownControlCarriesTheCommandInUseAcrossTheReload) {
  Record().currentControl = 3;
  FinishAt(0, 1, 1, 5);
  ASSERT_NE(NeverDestroy::Instance, nullptr);
  EXPECT_FLOAT_EQ(NeverDestroy::Instance->saveCon, 0);
  // A reload that is not the return (the death screen's town button): the
  // command of the finish, whose units are gone, is not put back.
  engine_->LoadScene(1);
  Run(5);
  EXPECT_FLOAT_EQ(NeverDestroy::Instance->saveCon, 0);
  EXPECT_NE(Record().currentControl, 3);
}

}  // namespace
}  // namespace game::testing
