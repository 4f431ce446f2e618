// The menu hub and the bag cells in the shipped world: the cell popups by
// panel (the gear's enhancement cost, the sale prices, the smithy's three
// places), the bag bought cell by cell and kept across a restart, using up
// what is used even in a full bag, and the sales that act only on the cell
// tapped or marked.
#include <gtest/gtest.h>

#include <string>

#include "campaign/hub/HubPanels.h"
#include "core/hud/EffectSet.h"
#include "core/record/PlayerData.h"
#include "items/cells/EquipData.h"
#include "items/cells/ItemPopups.h"
#include "items/cells/Slot.h"
#include "items/economy/FusionData.h"
#include "items/hub/InventoryUI.h"
#include "items/model/Inventory.h"
#include "items/model/ItemDatabase.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/format.h"
#include "state/GameState.h"
#include "state/SaveStore.h"
#include "world/world_test.h"

namespace game::testing {
namespace {

// Database positions of the shipped items these tests use.
constexpr int kNormalWand = 10;   // number 100, attack 4
constexpr int kRareWand = 12;     // number 102, tier 2
constexpr int kLegendWand = 14;   // number 104
constexpr int kMythWand = 4;      // number 26
constexpr int kMagicKey = 160;    // number 2
constexpr int kExpScroll = 164;   // number 6
constexpr int kExpPotion = 166;   // number 1000

class MenuHubTest : public WorldTest {
 protected:
  MenuHubTest() {
    options_.openingSeen = true;
    options_.language = 1;
    // Past the record's load and the bag's first 3 s.
    options_.boot = 4.5f;
  }
  Inventory& Bag() { return *Inventory::instance; }
  Item& At(int index) { return *ItemDatabase::instance->At(index); }
  InventoryUI& Hub() { return InventoryUI::Instance(); }
  ItemPopups& Popups() { return *engine_->FindObjectOfType<ItemPopups>(true); }
  PlayerData& Record() { return PlayerData::Instance(); }
  void Grant(int index, int count = 1) { ASSERT_TRUE(Bag().AddItem(&At(index), count)); }
  Slot& CellOf(int index) { return *Hub().slots[static_cast<size_t>(Bag().CellOf(&At(index)))]; }
  void Tap(int index) { CellOf(index).Tap(); }
  std::string Shown(engine::Ref<engine::Text> ItemPopups::*text) { return (Popups().*text)->text; }
  // A panel of a later subsystem that the station entry needs before it opens.
  engine::GameObject& StandInPanel(const char* name) { return engine_->CreateObject(name); }
  // Fills the bag to its capacity with distinct gear.
  void FillBag() {
    for (int i = 10; static_cast<int>(Bag().items.size()) < Bag().slotCnt; ++i) {
      if (!Bag().Contains(&At(i))) Grant(i);
    }
  }
};

TEST_F(MenuHubTest, TheGearPopupShowsStonesAgainstOneLevelsCost) {
  StartWorld();
  Record().itemPt = 5;
  Hub().RayEquip();
  struct Case {
    int index;
    const char* line;
  };
  for (const Case& c : {Case{kRareWand, "5/8"}, Case{kMythWand, "5/64"}}) {
    SCOPED_TRACE(c.line);
    Grant(c.index);
    Tap(c.index);
    EXPECT_EQ(Shown(&ItemPopups::stoneTxt), c.line);
    EXPECT_EQ(State().panels.back, PanelLevels::kPopup);
    Popups().OffInfoEquip();
    EXPECT_EQ(State().panels.back, PanelLevels::kPanel);
  }
}

TEST_F(MenuHubTest, ASalePaysByTierAndTakesTheTappedItem) {
  StartWorld();
  Hub().shop = &StandInPanel("Shop");
  Hub().RayShop();
  ASSERT_TRUE(Hub().isStoreActive);
  struct Case {
    int index;
    float price;
  };
  for (const Case& c : {Case{kLegendWand, 56700}, Case{kMythWand, 170000}}) {
    SCOPED_TRACE(c.price);
    Grant(c.index);
    const float gold = Record().gold;
    Tap(c.index);
    Popups().SellItem();
    EXPECT_FLOAT_EQ(Record().gold, gold + c.price);
    EXPECT_FALSE(Bag().Contains(&At(c.index)));
  }
}

TEST_F(MenuHubTest, AFourthSmithyPlacementIsRefusedAndTheThirdShowsTheStart) {
  StartWorld();
  Hub().shop3 = &StandInPanel("Smithy");
  engine::GameObject& start = StandInPanel("FusionGo");
  start.SetActive(false);
  Hub().fusionGo = &start;
  Hub().RaySmith();
  FusionData& smithy = FusionData::Instance();
  const int placed[] = {10, 11, 12};
  for (int index : placed) {
    Grant(index);
    Tap(index);
    Popups().ItemFusion();
  }
  EXPECT_EQ(smithy.stocks.size(), 3u);
  EXPECT_TRUE(start.activeSelf());
  Grant(13);
  Tap(13);
  Popups().ItemFusion();
  EXPECT_EQ(smithy.stocks.size(), 3u);
  EXPECT_TRUE(Bag().Contains(&At(13)));
  EXPECT_EQ(EffectSet::Instance().lastText, "There is already an item in the composition window.");
}

// A bag cell costs more than 300 gold (300 exactly is not enough), it stays
// bought across a restart, and an item in it shows there again.
TEST_F(MenuHubTest, ACellIsBoughtAbove300GoldAndKeptAcrossARestart) {
  StartWorld();
  struct Case {
    float gold;
    int cells;
    float left;
  };
  for (const Case& c : {Case{300, 150, 300}, Case{301, 151, 1}}) {
    SCOPED_TRACE(c.gold);
    Record().gold = c.gold;
    Hub().AddSlot();
    EXPECT_EQ(Bag().slotCnt, c.cells);
    EXPECT_FLOAT_EQ(Record().gold, c.left);
  }
  Bag().slotCnt = Inventory::kMostCells;
  Record().gold = 1000;
  Hub().AddSlot();
  EXPECT_EQ(Bag().slotCnt, Inventory::kMostCells);
  EXPECT_FLOAT_EQ(Record().gold, 1000);

  // The 151st cell bought and filled survives the restart.
  Bag().slotCnt = 150;
  Record().gold = 301;
  Hub().AddSlot();
  FillBag();
  ASSERT_EQ(Bag().items.size(), 151u);
  const int last = Bag().items.back()->itemNumber;
  Record().Save();
  Reopen();
  StartWorld();
  EXPECT_EQ(Bag().slotCnt, 151);
  ASSERT_EQ(Bag().items.size(), 151u);
  EXPECT_NE(ItemDatabase::instance->FindByNumber(last)->count, 0);
  Hub().InventoryActive();
  EXPECT_NE(Hub().slots[150]->item, nullptr);
}

// With the bag full, the key and the two experience items still take effect,
// and they are used up every time they do.
TEST_F(MenuHubTest, WhatTakesEffectIsUsedUpEvenInAFullBag) {
  StartWorld();
  Hub().RayEquip();
  struct Case {
    int index;
    const char* what;
  };
  const Case cases[] = {{kMagicKey, "key"}, {kExpScroll, "scroll"}, {kExpPotion, "potion"}};
  for (const Case& c : cases) Grant(c.index, 2);
  FillBag();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(Bag().Full());
    const float exp = Record().PlayerCurrentExp + Record().PlayerLv * 1000;
    Tap(c.index);
    Popups().ItemUse();
    EXPECT_EQ(At(c.index).count, 1);
    if (c.index == kMagicKey) {
      EXPECT_EQ(State().labyrinth.magic, 1);
    } else if (c.index == kExpPotion) {
      EXPECT_EQ(State().labyrinth.exp, 1);
    } else {
      EXPECT_GT(Record().PlayerCurrentExp + Record().PlayerLv * 1000, exp);
    }
  }
}

// A popup left open while the bag changed under it acts on nothing, and the
// bulk sale sells each marked cell once, by its own index.
TEST_F(MenuHubTest, SalesActOnlyOnTheCellTappedOrMarked) {
  StartWorld();
  Hub().shop = &StandInPanel("Shop");
  Hub().RayShop();
  Grant(kLegendWand);
  Grant(kRareWand);
  Tap(kLegendWand);
  // The tapped wand leaves its cell before the sale is confirmed.
  ASSERT_TRUE(Bag().RemoveItem(Bag().CellOf(&At(kLegendWand)), kLegendWand));
  const float gold = Record().gold;
  Popups().SellItem();
  Popups().SellItem();
  EXPECT_FLOAT_EQ(Record().gold, gold);
  EXPECT_TRUE(Bag().Contains(&At(kRareWand)));

  Grant(kLegendWand);
  Grant(kMythWand);
  Grant(10);
  CellOf(kLegendWand).isSell = true;
  CellOf(kMythWand).isSell = true;
  Hub().SellBtn();
  EXPECT_FLOAT_EQ(Record().gold, gold + 56700 + 170000);
  EXPECT_FALSE(Bag().Contains(&At(kLegendWand)));
  EXPECT_FALSE(Bag().Contains(&At(kMythWand)));
  EXPECT_TRUE(Bag().Contains(&At(10)));
  EXPECT_TRUE(Bag().Contains(&At(kRareWand)));
  Hub().SellBtn();
  EXPECT_FLOAT_EQ(Record().gold, gold + 56700 + 170000);
}

TEST_F(MenuHubTest, TheBagSortsInPlaceByGradeNumberAndConsumablesFirst) {
  StartWorld();
  // No two share a last digit, so every order is defined.
  for (int index : {kRareWand, 163, kLegendWand, 10, 11, kMythWand}) Grant(index);
  auto numbers = [this] {
    std::vector<int> n;
    for (const Item* item : Bag().items) n.push_back(item->itemNumber);
    return n;
  };
  Hub().ArrangeNumber();
  EXPECT_EQ(numbers(), (std::vector<int>{104, 102, 101, 100, 26, 5}));
  Hub().ArrangeConsume();
  EXPECT_EQ(numbers(), (std::vector<int>{5, 26, 100, 101, 102, 104}));
  Hub().ArrangeGrade();
  EXPECT_EQ(numbers(), (std::vector<int>{26, 5, 104, 102, 101, 100}));
  EXPECT_EQ(Hub().sort, InventoryUI::kByGrade);
  for (size_t i = 0; i < Bag().items.size(); ++i) EXPECT_EQ(Hub().slots[i]->item, Bag().items[i]);
}

// 2.5 s after the start: the gem shop's free item taken (waiting for its
// timer) marks the equipment button, an unclaimed one does not.
TEST_F(MenuHubTest, TheClaimedFreeItemMarksTheEquipmentButtonAfterStartUp) {
  for (const char* claim : {"0", "1"}) {
    SCOPED_TRACE(claim);
    Seed({{"itemActive", claim}});
    StartWorld();
    EXPECT_EQ(Hub().equipAlarm->activeSelf(), std::string(claim) == "1");
  }
}

// The worn wand's row is green when the tapped wand is weaker, white when both
// carry the same value, red when the tapped one is stronger; the rows a
// weapon is not compared by show a dash.
TEST_F(MenuHubTest, TheWornItemsRowsAreColouredByTheTappedOne) {
  StartWorld();
  Grant(kRareWand, 2);
  ASSERT_TRUE(EquipData::Instance().Wear(Bag().CellOf(&At(kRareWand))));
  Hub().RayEquip();
  struct Case {
    int index;
    float red, green;
  };
  for (const Case& c : {Case{kNormalWand, 0, 1}, Case{kRareWand, 1, 1}, Case{kLegendWand, 1, 0}}) {
    SCOPED_TRACE(c.index);
    if (!Bag().Contains(&At(c.index))) Grant(c.index);
    Tap(c.index);
    ASSERT_TRUE(Popups().ItemInfoEquip2->activeSelf());
    const engine::Text& power = *Popups().wornStats[0];
    EXPECT_EQ(power.text, engine::Format::N2(12));
    EXPECT_EQ(power.color.r, c.red);
    EXPECT_EQ(power.color.g, c.green);
    EXPECT_EQ(Popups().wornStats[2]->text, "<color=white>-</color>");
    Popups().OffInfoEquip();
  }
}

// The town's stations open the bag-based panels through the hub: the stand-in
// while no subsystem has set the panel, the bag in the station's mode once one
// has; the back key closes either.
TEST_F(MenuHubTest, AStationOpensItsPanelThroughTheHubOrTheStandIn) {
  StartWorld();
  HubPanels* town = HubPanels::Current();
  ASSERT_NE(town, nullptr);
  struct Case {
    const char* name;
    engine::Ref<engine::GameObject> InventoryUI::*panel;
    bool Slot::*mode;
  };
  const Case cases[] = {{panels::kGoldShop, &InventoryUI::shop, &Slot::isShopMode},
                        {panels::kSmithy, &InventoryUI::shop3, &Slot::isFusionMode},
                        {panels::kJewelers, &InventoryUI::gem, &Slot::isGemMode}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // As before its subsystem sets the panel.
    Hub().*c.panel = nullptr;
    town->Open(c.name);
    EXPECT_TRUE(town->StandInShown());
    EXPECT_FALSE((*Hub().slots[0]).*c.mode);
    PressBack();
    EXPECT_FALSE(town->StandInShown());

    engine::GameObject& panel = StandInPanel(c.name);
    panel.SetActive(false);
    Hub().*c.panel = &panel;
    town->Open(c.name);
    EXPECT_FALSE(town->StandInShown());
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_TRUE((*Hub().slots[0]).*c.mode);
    EXPECT_EQ(State().panels.back, PanelLevels::kPanel);
    PressBack();
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_FALSE((*Hub().slots[0]).*c.mode);
    EXPECT_EQ(State().panels.back, PanelLevels::kNothing);
  }
}

}  // namespace
}  // namespace game::testing
