// The gem shop in the shipped world: the gem-priced buys and their price
// check, the tabs, the three free claims and their reopening by the UTC and
// the local clock, one watch a claim however often it is tapped, and the
// memory package's milestones paid once (and again after the package).
#include <gtest/gtest.h>

#include <string>

#include "core/record/PlayerData.h"
#include "game/campaign/campaign_fixture.h"
#include "items/model/Inventory.h"
#include "platform/runtime/journal.h"
#include "platform/ui/ui_find.h"
#include "rewards/Cash.h"
#include "state/GameState.h"
#include "state/SaveStore.h"

namespace game::testing {
namespace {

class CashTest : public CampaignTest {
 protected:
  Cash& Shop() { return Cash::Instance(); }
  bool Toasted(const std::string& text) { return engine::Journal::Contains("toast", text); }
  bool Rewarded(const std::string& text) { return engine::Journal::Contains("reward", text); }
  std::string Stored(const std::string& key) { return SaveStore::GetString(key, ""); }
};

TEST_F(CashTest, GemsBuyGoldTokensAndStonesOnlyWhenTheyCoverThePrice) {
  StartWorld();
  Record().language = 1;
  ASSERT_TRUE(State().panels.Open(panels::kCash));
  ASSERT_TRUE(Shop().shop->activeSelf());
  PlayerData& p = Record();
  struct Case {
    const char* what;
    float gems;
    void (*buy)(Cash&);
    float gemsAfter, goldGain;
    int tokensGain, stonesGain;
  };
  const Case cases[] = {
      {"gold at exactly the price", 200, [](Cash& c) { c.Gold(22000); }, 0, 22000, 0, 0},
      {"gold half a gem short", 199.5f, [](Cash& c) { c.Gold(22000); }, 199.5f, 0, 0, 0},
      {"an amount no row has", 1000, [](Cash& c) { c.Gold(5000); }, 1000, 0, 0, 0},
      {"tokens", 100, [](Cash& c) { c.Char(28); }, 0, 0, 56, 0},
      {"tokens no row has", 100, [](Cash& c) { c.Char(20); }, 100, 0, 0, 0},
      {"stones", 450, [](Cash& c) { c.itemPtGet(); }, 50, 0, 0, 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    p.gem = c.gems;
    const float gold = p.gold;
    const int tokens = State().artifacts.charCnt, stones = p.itemPt;
    c.buy(Shop());
    EXPECT_FLOAT_EQ(p.gem, c.gemsAfter);
    EXPECT_FLOAT_EQ(p.gold - gold, c.goldGain);
    EXPECT_EQ(State().artifacts.charCnt - tokens, c.tokensGain);
    EXPECT_EQ(p.itemPt - stones, c.stonesGain);
  }
  EXPECT_TRUE(Toasted("Not enough gems"));
  EXPECT_EQ(Stored("charCnt"), std::to_string(State().artifacts.charCnt));

  // The tabs: the gems' keeps the odds popup, the others close it.
  Shop().special();
  Shop().chanceOpen();
  Shop().gem();
  EXPECT_TRUE(Shop().chance->activeSelf());
  EXPECT_TRUE(Shop().tab[1]->activeSelf());
  EXPECT_FALSE(Shop().tab[2]->activeSelf());
  Shop().package();
  EXPECT_FALSE(Shop().chance->activeSelf());
  EXPECT_EQ(engine::ui::TextOf(*engine_, "CashShop/Specials/Remain2/Text"), "5");
  PressBack();
  EXPECT_FALSE(Shop().shop->activeSelf());
}

TEST_F(CashTest, TheFreeClaimsReopenAtUtcMidnightOrTwelveHoursLaterWithOneWatchEach) {
  options_.utcOffsetMinutes = 9 * 60;
  StartWorld();
  Record().language = 1;
  // 23:59 UTC: the gems reopen a minute later.
  engine::Clock::Advance(engine::DateTime::FromParts(2026, 12, 30, 23, 59, 0) - engine::Clock::UtcNow());
  Shop().DoneGem();
  for (int i = 0; i < 5; ++i) Shop().ActivateGem();  // taps while it waits
  EXPECT_TRUE(Toasted("Please try again in a while."));
  EXPECT_LE(Shop().RunningRoutineCount(), 3);
  engine::Clock::Advance(engine::TimeSpan::FromMinutes(1));
  Run(6);
  EXPECT_EQ(Shop().gemActive, 0);
  EXPECT_EQ(Stored("gemActive"), "0");

  // 10:00 local: the item claim shows 11 h 59 min left a minute later and
  // reopens at 22:00.
  engine::Clock::Advance(engine::DateTime::FromParts(2026, 12, 31, 10, 0, 0) - engine::Clock::Now());
  Shop().DoneItem();
  engine::Clock::Advance(engine::TimeSpan::FromMinutes(1));
  Run(6);
  EXPECT_EQ(Shop().itemTime->text, "11h59m left");
  engine::Clock::Advance(engine::DateTime::FromParts(2026, 12, 31, 22, 0, 0) - engine::Clock::Now());
  Run(12);  // a check every 5 s, the second look 1 s after the first
  EXPECT_EQ(Shop().itemActive, 0);
  EXPECT_EQ(Shop().itemTime->text, "Free (Ads)");

  // The key claim reads its flag from the store: cleared there, the tap goes
  // to the ad at once (no waiting notice).
  Shop().Done();
  SaveStore::SetString("keyActive", "0");
  engine::Journal::Clear();
  Shop().ActivateKey();
  EXPECT_FALSE(Toasted("Please try again in a while."));
  EXPECT_EQ(Shop().keyActive, 0);
}

TEST_F(CashTest, AMilestonePaysOnceUntilThePackageIsTakenAgain) {
  StartWorld();
  Record().language = 1;
  PlayerData& p = Record();
  p.PlayerLv = 20;
  Shop().LevelAch(6);
  EXPECT_TRUE(Rewarded("Past life memory package needs to be activated."));
  Shop().LevelPack();
  const int keys = State().grants.bag->Count(160);
  Shop().LevelAch(6);
  EXPECT_EQ(State().grants.bag->Count(160), keys + 5);
  EXPECT_TRUE(Toasted("5 magic key will be given to the bag."));
  EXPECT_EQ(Stored("packDone6"), "1");
  Shop().LevelAch(6);
  EXPECT_TRUE(Rewarded("Already earned"));
  EXPECT_EQ(State().grants.bag->Count(160), keys + 5);
  Shop().LevelAch(7);
  EXPECT_TRUE(Rewarded("Your level is insufficient"));
  // Off the list: only the first notice.
  engine::Journal::Clear();
  Shop().LevelAch(10);
  EXPECT_TRUE(Rewarded("The past life memory package has been selected."));
  EXPECT_EQ(engine::Journal::Entries().size(), 1u);
  // A full bag leaves a box milestone unpaid.
  Inventory& bag = *Inventory::instance;
  const int cells = bag.slotCnt;
  bag.slotCnt = static_cast<int>(bag.items.size());
  Shop().LevelAch(0);
  EXPECT_NE(Stored("packDone0"), "1");
  bag.slotCnt = cells;
  Shop().LevelAch(0);
  EXPECT_EQ(Stored("packDone0"), "1");
  // The package again: the milestones pay again.
  Shop().LevelPack();
  Shop().LevelAch(6);
  EXPECT_EQ(State().grants.bag->Count(160), keys + 10);
}

TEST_F(CashTest, AnItemDrawIsPaidOnlyWhenItDealt) {
  StartWorld();
  Record().language = 1;
  ASSERT_TRUE(State().panels.Open(panels::kCash));
  PlayerData& p = Record();
  Inventory& bag = *Inventory::instance;
  const size_t cells = bag.items.size();
  p.gem = 49;
  Shop().itemBasic();
  EXPECT_TRUE(Toasted("Not enough gems"));
  EXPECT_FLOAT_EQ(p.gem, 49);
  // A full bag: the draw says so and the gems stay.
  p.gem = 500;
  const int slots = bag.slotCnt;
  bag.slotCnt = static_cast<int>(bag.items.size());
  Shop().itemBasicMultiple();
  EXPECT_FLOAT_EQ(p.gem, 500);
  bag.slotCnt = slots;
  Shop().itemBasicMultiple();
  EXPECT_FLOAT_EQ(p.gem, 0);
  EXPECT_GT(bag.items.size(), cells);
  p.gem = 200;
  Shop().itemSup();
  EXPECT_FLOAT_EQ(p.gem, 0);
  EXPECT_EQ(engine::ui::TextOf(*engine_, "CashShop/Specials/Remain/Text"), SaveStore::GetString("defItem", "10"));
}

}  // namespace
}  // namespace game::testing
