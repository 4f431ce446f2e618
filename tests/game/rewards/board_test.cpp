// The achievement board in the shipped world: a reached achievement is claimed
// once (also across a restart), its points go into the percentage, an item
// reward waits for room in the bag, the final achievement opens above 99, the
// re-checks mark without an alarm, and the badge lights and goes down.
#include <gtest/gtest.h>

#include <string>

#include "core/record/DataTable.h"
#include "game/campaign/campaign_fixture.h"
#include "items/model/Inventory.h"
#include "platform/runtime/journal.h"
#include "rewards/Achievement.h"
#include "rewards/AchievementTable.h"
#include "state/GameState.h"
#include "state/SaveStore.h"

namespace game::testing {
namespace {

// Board() asks for the instance on each call, so a test that starts the world a second time holds
// no reference from the first.
class BoardTest : public CampaignTest {
 protected:
  Achievement& Board() { return Achievement::Instance(); }
  bool Toasted(const std::string& text) { return engine::Journal::Contains("toast", text); }
  // Opens the board and waits for its percentage.
  void Open() {
    Board().On();
    Run(1.1f);
  }
  // An alarm that is not set counts as not shown; the null check has to come first, before
  // activeSelf is called through it.
  bool BadgeShown() { return Board().alarm.get() != nullptr && Board().alarm->activeSelf(); }
};

TEST_F(BoardTest, AReachedAchievementIsClaimedOnceAcrossARestart) {
  // Achievement 3 is reached but not yet claimed, and 37.5 points are already banked. Its 3 points
  // must be added to that, giving the 40.5 below.
  Seed({{"achDoing3", "1"}, {"totalProg", "37.5"}}, 1);
  StartWorld();
  const float gems = Record().gem;
  Open();
  EXPECT_EQ(State().panels.back, PanelLevels::kPanel);
  EXPECT_EQ(Board().percent->text, "Percentage: 37.5%");
  Board().Reward(3);
  EXPECT_FLOAT_EQ(Record().gem - gems, 300);
  EXPECT_TRUE(Toasted("You have obtained <color=green>300 gems</color>."));
  EXPECT_EQ(Board().percent->text, "Percentage: 40.5%");
  Board().Reward(3);  // claimed: nothing, no notice
  EXPECT_FLOAT_EQ(Record().gem - gems, 300);
  engine::Journal::Clear();
  Board().Reward(4);  // not reached
  EXPECT_TRUE(Toasted("The achievement condition was not met."));
  // The table's rows run from 0 to 37, so 38 is one past the last and -1 one before the first. The
  // stored total must still be 40.5 after both.
  Board().Reward(38);  // off the board
  Board().Reward(-1);
  EXPECT_EQ(SaveStore::GetString("totalProg", ""), "40.5");
  Board().Off();
  EXPECT_EQ(State().panels.back, PanelLevels::kNothing);

  StartWorld();  // the world again, from the save
  // Taken after the reload, so the repeated claim is measured against the gems the save brought
  // back.
  const float after = Record().gem;
  Open();
  Board().Reward(3);
  EXPECT_FLOAT_EQ(Record().gem, after);
  EXPECT_EQ(Board().percent->text, "Percentage: 40.5%");
}

TEST_F(BoardTest, AnItemRewardWaitsForRoomInTheBag) {
  Seed({{"achDoing5", "1"}}, 1);
  StartWorld();
  Open();
  Inventory& bag = *Inventory::instance;
  const int room = bag.slotCnt;
  // With as many slots as items held, no cell is free for the reward.
  bag.slotCnt = static_cast<int>(bag.items.size());
  const size_t cells = bag.items.size();
  Board().Reward(5);
  EXPECT_TRUE(Toasted("The bag is full."));
  // A refused claim must leave the flag in memory, the stored flag and the points all untouched,
  // or the retry below could not pay.
  EXPECT_EQ(Board().done[5], 0);
  EXPECT_EQ(SaveStore::GetString("achDone5", "0"), "0");
  EXPECT_FLOAT_EQ(Board().totalProg, 0);
  bag.slotCnt = room;
  Board().Reward(5);
  EXPECT_EQ(Board().done[5], 1);
  EXPECT_EQ(bag.items.size(), cells + 1);
  EXPECT_TRUE(Toasted("You have obtained <color=yellow>special item</color>"));
}

TEST_F(BoardTest, TheFinalOpensAbove99AndPaysOnce) {
  // Exactly 99 is the edge: the final needs more than that, so the first Finish is refused.
  Seed({{"totalProg", "99"}}, 1);
  StartWorld();
  Open();
  Board().Finish();
  EXPECT_TRUE(Toasted("Someday you can save the world?"));
  EXPECT_EQ(SaveStore::GetString("achDone38", "0"), "0");

  // The total is changed in the store, not on the board, so Set comes before Finish is tried
  // again.
  SaveStore::SetString("totalProg", "100");
  Board().Set();
  const size_t cells = Inventory::instance->items.size();
  engine::Journal::Clear();
  Board().Finish();
  EXPECT_TRUE(Toasted("You have obtained <color=red>3 Mythic items</color>"));
  EXPECT_TRUE(Toasted("Congratulations!!!"));
  EXPECT_EQ(SaveStore::GetString("achDone38", ""), "1");
  EXPECT_GE(Inventory::instance->items.size(), cells + 1);
  // Cleared so that the notices of the paid claim cannot be mistaken for a second payment.
  engine::Journal::Clear();
  Board().Finish();
  EXPECT_FALSE(engine::Journal::Contains("toast", ""));
}

TEST_F(BoardTest, GoldRewardsMarkTheGoldAchievementAndTheRechecksMarkWithoutAnAlarm) {
  // Achievements 10, 24 and 37 are left out of the seed, so their marks below must have been made
  // by the running game.
  Seed({{"achDoing26", "1"}, {"achDoing28", "1"}, {"achDoing29", "1"}, {"achDoing30", "1"}, {"achDoing31", "1"},
        {"achDoing32", "1"}, {"achDoing33", "1"}, {"achDoing34", "1"}, {"achDoing35", "1"}, {"achDoing36", "1"},
        {"do25", "1"}, {"do230", "1"}, {"do255", "1"}, {"do280", "1"}},
       1);
  StartWorld();
  Open();
  EXPECT_EQ(Board().doing[37], 1);
  EXPECT_EQ(Board().doing[10], 1);
  EXPECT_EQ(SaveStore::GetString("achDoing37", ""), "1");
  EXPECT_FALSE(BadgeShown());
  Board().Reward(26);
  EXPECT_EQ(Board().doing[24], 1);  // the 100,000 gold passes 99,999
  EXPECT_TRUE(BadgeShown());
  Board().Off();
  EXPECT_FALSE(BadgeShown());
}

TEST_F(BoardTest, TheFirstMarkAfterALoadLightsTheBadgeAgain) {
  Seed({{"achDoing1", "1"}});
  StartWorld();
  EXPECT_FALSE(BadgeShown());
  markAchievement(1, MarkRule::G);  // marked before the load, 0 in memory
  EXPECT_TRUE(BadgeShown());
  Open();
  // Closing puts the badge out, so the checks that follow start from a dark one.
  Board().Off();
  markAchievement(1, MarkRule::G);  // the board has read it: nothing
  EXPECT_FALSE(BadgeShown());
  markAchievement(1, MarkRule::L);
  EXPECT_TRUE(BadgeShown());
}

TEST(AchievementTableTest, ABrokenTableIsRefusedAtItsLine) {
  const std::string head = "number\tpoints\tname_ko\tname_en\teffect_ko\teffect_en\treward_ko\treward_en\n";
  auto row = [](int n, int points) {
    return std::to_string(n) + "\t" + std::to_string(points) + "\t이름\tName\t효과\tEffect\t보상\tReward\n";
  };
  std::string good;
  // Sixteen rows of 6 and twenty-two of 1 make 96 + 22 = 118 points, enough for the minimum of 100
  // that the last bad table misses with 38.
  for (int n = 0; n < 38; ++n) good += row(n, n < 16 ? 6 : 1);
  EXPECT_NO_THROW(AchievementTable::Parse(head + good, "achievements.tsv"));
  const struct {
    std::string text;
    const char* where;
  } bad[] = {
      {row(0, 2), "achievements.tsv:2"},                // points
      {row(1, 3), "achievements.tsv:2"},                // out of order
      {row(0, 6), "achievements.tsv:2"},                // too few rows
      {[&] {
         std::string low;
         for (int n = 0; n < 38; ++n) low += row(n, 1);
         return low;
       }(),
       "achievements.tsv:39"},                          // points under 100
  };
  for (const auto& b : bad) {
    try {
      AchievementTable::Parse(head + b.text, "achievements.tsv");
      // Reached when Parse accepts a broken table without throwing.
      ADD_FAILURE() << b.where;
    } catch (const DataTableError& e) {
      EXPECT_NE(std::string(e.what()).find(b.where), std::string::npos) << e.what();
    }
  }
  // A number past the last row gives null instead of an error.
  EXPECT_EQ(AchievementTable::Shipped().At(38), nullptr);
}

}  // namespace
}  // namespace game::testing
