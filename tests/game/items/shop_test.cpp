// The two gold shops: the tier odds and fees by donation level, a stock kept
// across restarts and checked as it loads, purchases paid only once the bag
// took the item, buy-all at the exact sum, and a weapon bought through the
// shipped world found again after a restart.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "campaign/hub/HubPanels.h"
#include "core/hud/EffectSet.h"
#include "core/record/PlayerData.h"
#include "items/hub/InventoryUI.h"
#include "items/model/Inventory.h"
#include "items/model/ItemDatabase.h"
#include "items/shop/ShopData.h"
#include "items/shop/ShopRules.h"
#include "items/shop/ShopSlot.h"
#include "platform/runtime/engine.h"
#include "state/GameState.h"
#include "state/SaveStore.h"
#include "world/world_test.h"

namespace game::testing {
namespace {

// Share of each tier over r evenly spread through [0, 1), in per mille.
std::array<int, 4> TierShares(const ShopKind& kind, int g) {
  std::array<int, 4> shares{};
  for (int i = 0; i < 1000; ++i) shares[static_cast<size_t>(kind.ReRollTier((static_cast<float>(i) + 0.5f) / 1000, g))] += 1;
  return shares;
}

TEST(ShopRulesTest, DonationShiftsTheOddsAndTheFee) {
  struct Case {
    const ShopKind& kind;
    int g;
    std::array<int, 4> shares;
    int fee, donation;
  };
  const Case cases[] = {
      {ShopKind::First(), 0, {800, 200, 0, 0}, 1000, 500},
      {ShopKind::First(), 20, {600, 400, 0, 0}, 0, 10500},
      {ShopKind::Second(), 0, {0, 800, 180, 20}, 2000, 1000},
      {ShopKind::Second(), 20, {0, 600, 180, 220}, 0, 21000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind.number) + " at " + std::to_string(c.g));
    EXPECT_EQ(TierShares(c.kind, c.g), c.shares);
    EXPECT_EQ(c.kind.Fee(c.g), c.fee);
    EXPECT_EQ(c.kind.DonationCost(c.g), c.donation);
  }
  // The full set of donations.
  for (const ShopKind* kind : {&ShopKind::First(), &ShopKind::Second()}) {
    int sum = 0;
    for (int g = 0; g < ShopKind::kMostLevel; ++g) sum += kind->DonationCost(g);
    EXPECT_EQ(sum, kind->number == 1 ? 105000 : 210000);
  }
  // Prices by tier; a stocked index is always gear of the shop's tiers.
  EXPECT_EQ(ShopKind::First().PriceOf(10), 1300);
  EXPECT_EQ(ShopKind::First().PriceOf(11), 7800);
  EXPECT_EQ(ShopKind::Second().PriceOf(11), 8000);
  EXPECT_EQ(ShopKind::Second().PriceOf(12), 48000);
  EXPECT_EQ(ShopKind::Second().PriceOf(13), 288000);
  for (int i = 0; i < 500; ++i) {
    const int first = ShopKind::First().Roll(false, 20), second = ShopKind::Second().Roll(true, 0);
    ASSERT_TRUE(ShopKind::IsGear(first) && first % 5 <= 1) << first;
    ASSERT_TRUE(ShopKind::IsGear(second) && second % 5 >= 1 && second % 5 <= 3) << second;
  }
}

constexpr int kWoodenWand = 10;  // a normal weapon, 1300 gold in shop 1

class ShopTest : public WorldTest {
 protected:
  ShopTest() {
    options_.openingSeen = true;
    options_.language = 1;
    // Past the bag's first 3 s and the shops' 2 s.
    options_.boot = 4.5f;
  }
  Inventory& Bag() { return *Inventory::instance; }
  Item& At(int index) { return *ItemDatabase::instance->At(index); }
  InventoryUI& Hub() { return InventoryUI::Instance(); }
  PlayerData& Record() { return PlayerData::Instance(); }
  ShopData& Shop(int number) {
    for (ShopData* s : engine_->FindObjectsOfType<ShopData>(true))
      if (s->kind().number == number) return *s;
    throw std::runtime_error("no shop");
  }
  std::vector<int> Stock(int number) {
    ShopData& s = Shop(number);
    return {s.stock.begin(), s.stock.end()};
  }
  std::string Toast() { return EffectSet::Instance().lastText; }
  // Fills the bag to its capacity with distinct items the shops never stock.
  void FillBag() {
    Bag().slotCnt = static_cast<int>(Bag().items.size()) + 1;
    ASSERT_TRUE(Bag().AddItem(&At(155), 1));
  }
};

// A first start rolls and stores every cell; the next start reads the same
// stock back; a stored cell that is not gear rolls afresh.
TEST_F(ShopTest, TheStockIsKeptAcrossARestartAndCheckedAsItLoads) {
  StartWorld();
  const std::vector<int> first = Stock(1), second = Stock(2);
  for (int cell = 0; cell < ShopKind::kCells; ++cell) {
    const int index = first[static_cast<size_t>(cell)];
    EXPECT_EQ(SaveStore::GetString("stocks" + std::to_string(cell), "0"), std::to_string(index));
    // An item both shops stock carries the price of whichever stocked it last.
    if (std::find(second.begin(), second.end(), index) == second.end()) {
      EXPECT_EQ(At(index).itemCost, ShopKind::First().PriceOf(index));
    }
  }
  Reopen();
  StartWorld();
  EXPECT_EQ(Stock(1), first);
  EXPECT_EQ(Stock(2), second);

  Seed({{"stocks0", "160"}, {"stocks1", "x"}, {"stocks2", "155"}, {"stocks3", "12"}});
  StartWorld();
  const std::vector<int> checked = Stock(1);
  for (int cell : {0, 1, 2}) EXPECT_TRUE(ShopKind::IsGear(checked[static_cast<size_t>(cell)])) << cell;
  // A stored gear index is kept, whatever its tier.
  EXPECT_EQ(checked[3], 12);
  EXPECT_EQ(At(12).itemCost, 7800);
}

// Buy-all with the exact sum buys every unsold cell and leaves 0 gold; one
// gold less buys nothing. A sold cell shows "sold out" and takes no tap.
TEST_F(ShopTest, BuyAllNeedsTheWholeSum) {
  StartWorld();
  ShopData& shop = Shop(1);
  Hub().RayShop();
  ASSERT_TRUE(Hub().isStoreActive);
  int sum = 0;
  for (Item* item : shop.stocks) sum += item->itemCost;
  Record().gold = static_cast<float>(sum - 1);
  shop.BuyAll();
  EXPECT_EQ(Toast(), "Not enough gold");
  EXPECT_FLOAT_EQ(Record().gold, static_cast<float>(sum - 1));
  for (const auto& cell : shop.shopSlots) EXPECT_FALSE(cell->soldOut);

  Record().gold = static_cast<float>(sum);
  shop.BuyAll();
  EXPECT_FLOAT_EQ(Record().gold, 0);
  for (const auto& cell : shop.shopSlots) {
    EXPECT_TRUE(cell->soldOut);
    EXPECT_TRUE(SaveStore::GetBool("SoldOut" + std::to_string(cell->slotnum), false));
    EXPECT_TRUE(Bag().Contains(cell->item));
  }
  EXPECT_EQ(shop.shopSlots[0]->Name->text, "<color=white>sold out</color>");
  shop.shopSlots[0]->Tap();
  EXPECT_FALSE(shop.shopPop->activeSelf());
  // A re-roll opens them all again.
  Record().gold = 1000;
  shop.ShopReset();
  EXPECT_FLOAT_EQ(Record().gold, 0);
  for (const auto& cell : shop.shopSlots) EXPECT_FALSE(cell->soldOut);
}

// A full bag refuses a new item before any gold is taken, a stack still
// goes, and buy-all wants a cell for every new item it would buy.
TEST_F(ShopTest, AFullBagRefusesANewItemBeforeItIsPaid) {
  Seed({{"stocks0", std::to_string(kWoodenWand)}, {"stocks1", std::to_string(kWoodenWand + 1)}});
  StartWorld();
  ShopData& shop = Shop(1);
  Hub().RayShop();
  ASSERT_TRUE(Bag().AddItem(&At(kWoodenWand), 1));
  FillBag();
  Record().gold = 100000;
  shop.shopSlots[1]->Tap();
  shop.Buy();
  EXPECT_EQ(Toast(), "The bag is full.");
  EXPECT_FLOAT_EQ(Record().gold, 100000);
  EXPECT_FALSE(shop.shopSlots[1]->soldOut);
  shop.BuyAll();
  EXPECT_EQ(Toast(), "The bag is full.");
  EXPECT_FLOAT_EQ(Record().gold, 100000);

  shop.shopSlots[0]->Tap();
  shop.Buy();
  EXPECT_EQ(Toast(), "Purchased");
  EXPECT_EQ(At(kWoodenWand).count, 2);
  EXPECT_FLOAT_EQ(Record().gold, 100000 - 1300);
}

// Donations: level by level up to 20, the fee falling with them; at 20 the
// maximum is told, with too little gold the gold first.
TEST_F(ShopTest, DonationsRaiseTheLevelUpToTwenty) {
  StartWorld();
  ShopData& shop = Shop(2);
  Record().gold = 210000;
  for (int g = 0; g < ShopKind::kMostLevel; ++g) shop.Give();
  EXPECT_EQ(shop.giveLv, 20);
  EXPECT_FLOAT_EQ(Record().gold, 0);
  EXPECT_EQ(SaveStore::GetString("giveLv2", "0"), "20");
  EXPECT_EQ(shop.give->text, "Rating: 20 (Max)");
  EXPECT_EQ(shop.resetGold->text, "0GOLD");
  shop.Give();
  EXPECT_EQ(Toast(), "Not enough gold");
  Record().gold = 30000;
  shop.Give();
  EXPECT_EQ(Toast(), "You have reached the maximum donation level.");
  EXPECT_FLOAT_EQ(Record().gold, 30000);
}

// Through the shipped world: the station's panel, a weapon bought from its
// cell, and the weapon still in the bag after a restart.
TEST_F(ShopTest, AWeaponBoughtInTheGoldShopIsThereAfterARestart) {
  Seed({{"stocks4", std::to_string(kWoodenWand)}});
  StartWorld();
  Record().gold = 2000;
  HubPanels::Current()->Open(HubPanels::kGoldShop);
  ASSERT_TRUE(Hub().isStoreActive);
  ShopData& shop = Shop(1);
  ShopSlot& cell = *shop.shopSlots[4];
  ASSERT_EQ(cell.item, &At(kWoodenWand));
  EXPECT_EQ(cell.Cost->text, "1300Gold");
  cell.Tap();
  EXPECT_TRUE(shop.shopPop->activeSelf());
  EXPECT_EQ(State().panels.back, PanelLevels::kPopup);
  shop.Buy();
  EXPECT_EQ(State().panels.back, PanelLevels::kPanel);
  EXPECT_FLOAT_EQ(Record().gold, 700);
  EXPECT_TRUE(Bag().Contains(&At(kWoodenWand)));
  Hub().DeActiveShop();
  EXPECT_EQ(cell.item, nullptr);

  Reopen();
  StartWorld();
  EXPECT_TRUE(Bag().Contains(&At(kWoodenWand)));
  EXPECT_FLOAT_EQ(Record().gold, 700);
  EXPECT_TRUE(Shop(1).shopSlots[4]->soldOut);
}

}  // namespace
}  // namespace game::testing
