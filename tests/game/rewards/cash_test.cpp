// The gem shop in the shipped world: the gem-priced buys and their price
// check, the tabs, the three free claims and their reopening by the UTC and
// the local clock, one watch a claim however often it is tapped, and the
// memory package's milestones paid once (and again after the package); the
// spirit eggs with their pity counter, paid only when the storage took the
// spirit.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/record/PlayerData.h"
#include "game/campaign/campaign_fixture.h"
#include "items/model/Inventory.h"
#include "platform/runtime/journal.h"
#include "platform/runtime/random.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_find.h"
#include "rewards/Cash.h"
#include "spirits/ElementDatabase.h"
#include "spirits/ElementInventory.h"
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
  Element& Spirit(int index) { return ElementDatabase::instance->elementDB[static_cast<size_t>(index)]; }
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

TEST_F(CashTest, EggsRollTheirStepAndTheDearOneIsASureSpecialEveryFifthBuy) {
  StartWorld();
  Record().language = 1;
  ASSERT_TRUE(State().panels.Open(panels::kCash));
  PlayerData& p = Record();
  struct Case {
    int egg;
    float gems;
    int u, kind;
    int index;  // the spirit given (kind x 5 + step), -1 none
    const char* counter;
  };
  // From a fresh store: the 820-gem egg counts 4, 3, 2, 1, then a sure
  // special starts it again at 5; a special won by the roll counts down.
  const Case cases[] = {
      {2, 820, 0, 0, 0, "4"},   {2, 820, 79, 1, 6, "3"},  {2, 819, 0, 2, -1, "3"}, {2, 820, 94, 2, 12, "2"},
      {2, 820, 95, 3, 18, "1"}, {2, 820, 0, 4, 23, "5"},  {0, 100, 89, 5, 25, "5"}, {0, 100, 90, 5, 26, "5"},
      {1, 280, 59, 6, 30, "5"}, {1, 280, 89, 7, 36, "5"}, {1, 280, 90, 8, 42, "5"}, {3, 1000, 0, 0, -1, "5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "egg " << c.egg << " roll " << c.u);
    p.gem = c.gems;
    const int before = c.index >= 0 ? Spirit(c.index).count : 0;
    engine::Random::ScriptInts({c.u, c.kind});
    Shop().Element(c.egg);
    engine::Random::ClearScript();
    EXPECT_FLOAT_EQ(p.gem, c.index >= 0 ? 0 : c.gems);
    if (c.index >= 0) {
      EXPECT_EQ(Spirit(c.index).count, before + 1);
    }
    EXPECT_EQ(SaveStore::GetString("defElement", "5"), c.counter);
    EXPECT_EQ(engine::ui::TextOf(*engine_, "CashShop/Specials/Remain2/Text"), c.counter);
  }
  EXPECT_TRUE(Toasted("Not enough gems"));
  EXPECT_TRUE(Toasted(Spirit(0).elementNameEng + "Released and stays with you"));
  EXPECT_TRUE(Toasted("<color=yellow>" + Spirit(23).elementNameEng + "Released and stays with you"));
  // The reveal shows the last spirit's own picture.
  ASSERT_TRUE(Shop().Eff->activeSelf());
  EXPECT_EQ(engine::ui::FindWidget<engine::Image>(*engine_, "CashShop/Specials/Eff/Spirit")->sprite,
            Spirit(42).elementImage);
}

TEST_F(CashTest, AnEggTheStorageCannotTakeCostsNothingAndKeepsTheCounter) {
  StartWorld();
  ElementInventory& storage = *ElementInventory::instance;
  storage.SlotCnt = static_cast<int>(storage.items.size());
  ASSERT_EQ(Spirit(23).count, 0);
  Record().gem = 820;
  SaveStore::SetString("defElement", "1");
  engine::Random::ScriptInts({0, 4});
  Shop().Element(2);
  engine::Random::ClearScript();
  EXPECT_FLOAT_EQ(Record().gem, 820);
  EXPECT_EQ(Spirit(23).count, 0);
  EXPECT_EQ(Stored("defElement"), "1");
  EXPECT_TRUE(Toasted("정령 보관소에 자리가 없습니다."));
}

TEST_F(CashTest, AnEggBoughtInTheShopIsInTheStorageAfterARestart) {
  StartWorld();
  Record().gem = 100;
  ASSERT_TRUE(State().panels.Open(panels::kCash));
  Frame();
  ASSERT_TRUE(engine::ui::TapWidget(*engine_, "CashShop/SpecialTab"));
  engine::Random::ScriptInts({0, 2});
  ASSERT_TRUE(engine::ui::TapWidget(*engine_, "CashShop/Specials/Egg0"));
  engine::Random::ClearScript();
  EXPECT_FLOAT_EQ(Record().gem, 0);
  Reopen();
  StartWorld();
  EXPECT_EQ(Spirit(10).count, 1);
  EXPECT_FLOAT_EQ(Record().gem, 0);
  const std::vector<Element*>& cells = ElementInventory::instance->items;
  EXPECT_NE(std::find(cells.begin(), cells.end(), &Spirit(10)), cells.end());
}

}  // namespace
}  // namespace game::testing
