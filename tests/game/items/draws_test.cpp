// The item draws: the tier odds by difficulty, the superior draw's
// guarantee counter, the batches that need a cell for every new item before
// anything is dealt or paid, the toggle that closes an open panel, the card's
// flip, the weighted decks, and the boxes and the ad's free item that call
// them in the shipped world.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/ads/AdmobManager.h"
#include "core/camera/CameraMovement.h"
#include "core/record/PlayerData.h"
#include "items/cells/ItemPopups.h"
#include "items/cells/Slot.h"
#include "items/draws/CardUI.h"
#include "items/draws/DrawRolls.h"
#include "items/draws/DrawsPart.h"
#include "items/draws/ItemDraw.h"
#include "items/hub/InventoryUI.h"
#include "items/model/Inventory.h"
#include "items/model/ItemDatabase.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/log.h"
#include "platform/runtime/random.h"
#include "platform/runtime/time.h"
#include "state/GameState.h"
#include "state/PanelLevels.h"
#include "state/SaveStore.h"
#include "world/world_test.h"

namespace game::testing {
namespace {

TEST(DrawRollsTest, TierOddsByDifficulty) {
  struct Case {
    int hard;
    std::array<int, 4> basic;
  };
  for (const Case& c : {Case{1, {920, 63, 12, 5}}, Case{10, {918, 63, 12, 7}}, Case{160, {888, 63, 12, 37}}}) {
    SCOPED_TRACE(c.hard);
    std::array<int, 4> counts{};
    for (int r = 0; r < 1000; ++r) counts[static_cast<size_t>(DrawRolls::BasicTier(r, c.hard))] += 1;
    EXPECT_EQ(counts, c.basic);
  }
  std::array<int, 5> superior{};
  for (int r = 0; r < 1000; ++r) superior[static_cast<size_t>(DrawRolls::SuperiorTier(r))] += 1;
  EXPECT_EQ(superior, (std::array<int, 5>{0, 900, 60, 30, 10}));
}

class DrawsTest : public WorldTest {
 protected:
  DrawsTest() {
    options_.openingSeen = true;
    options_.language = 1;
    options_.boot = 4.5f;
  }
  Inventory& Bag() { return *Inventory::instance; }
  Item& At(int index) { return *ItemDatabase::instance->At(index); }
  engine::GameObject& Deck() { return *engine_->FindObject("DeckMgr"); }
  template <class D>
  D& Draw() {
    return *Deck().GetComponent<D>();
  }
  int Units() {
    int n = 0;
    for (const Item* item : Bag().items) n += item->count;
    return n;
  }
  // Units of legend gear in the bag.
  int Legends() {
    int n = 0;
    for (int kind = ItemDatabase::kFirstGearKind; kind <= ItemDatabase::kLastGearKind; ++kind)
      n += At(ItemDatabase::GearIndex(kind, 4)).count;
    return n;
  }
  bool EmptyShown() { return Draw<RandomSelect>().Empty->activeSelf(); }
};

// A stored counter of 1, 0 or below gives a legend and starts again at 10;
// a fresh save counts down from 10, and a stored text that is no number
// starts again too.
TEST_F(DrawsTest, TheSuperiorDrawsCounterGivesALegend) {
  StartWorld();
  SupRandomSelect& draw = Draw<SupRandomSelect>();
  struct Case {
    const char* stored;
    int after;
    bool legend;
  };
  for (const Case& c : {Case{"1", 10, true}, Case{"0", 10, true}, Case{"-3", 10, true}, Case{"10", 9, false},
                        Case{"x", 9, false}}) {
    SCOPED_TRACE(c.stored);
    SaveStore::SetString("defItem", c.stored);
    // A superior roll of 0: an advanced item, unless the counter gives the legend.
    engine::Random::ScriptInts({0});
    const int before = Units(), legends = Legends();
    ASSERT_TRUE(draw.ResultSelect());
    EXPECT_EQ(Units(), before + 1);
    EXPECT_EQ(SaveStore::GetString("defItem", ""), std::to_string(c.after));
    EXPECT_EQ(draw.remain->text, std::to_string(c.after));
    EXPECT_EQ(Legends(), legends + (c.legend ? 1 : 0));
    draw.Off();
    engine::Random::ClearScript();
  }
}

// A batch wants a cell for every new item it deals: with one free cell it
// deals nothing, and the payer is told so before it charges.
TEST_F(DrawsTest, ABatchWithOneFreeCellIsRefusedBeforePaying) {
  StartWorld();
  Bag().slotCnt = static_cast<int>(Bag().items.size()) + 1;
  PlayerData& record = PlayerData::Instance();
  record.gem = 500;
  const int before = Units();
  // The gem shop's way: the draw first, the gems only for a dealt batch.
  if (DrawItems(DrawKind::BasicTen)) record.GemGet(-500);
  EXPECT_FLOAT_EQ(record.gem, 500);
  EXPECT_EQ(Units(), before);
  EXPECT_TRUE(EmptyShown());
  EXPECT_FALSE(Draw<MultipleRandomSelect>().Open());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
  Run(2.1f);
  EXPECT_FALSE(EmptyShown());

  // With room for ten: ten cards, ten items, the last a legend for the superior batch.
  Bag().slotCnt = Inventory::kMostCells;
  ASSERT_TRUE(DrawItems(DrawKind::SuperiorTen));
  MultipleSupRandomSelect& batch = Draw<MultipleSupRandomSelect>();
  EXPECT_EQ(Units(), before + 10);
  EXPECT_EQ(batch.ran[9] % 5, 4);
  for (const auto& view : batch.cardUI) EXPECT_TRUE(view->clicked);
  batch.Off();
}

// A second call while the panel is open closes it and deals nothing; the
// single card flips at a tap, and a second tap closes the draw and lets time
// run again.
TEST_F(DrawsTest, TheCardFlipsAndASecondCallClosesThePanel) {
  StartWorld();
  RandomSelect& draw = Draw<RandomSelect>();
  const int before = Units();
  ASSERT_TRUE(draw.ResultSelect());
  EXPECT_EQ(Units(), before + 1);
  EXPECT_TRUE(draw.Open());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
  EXPECT_TRUE(CameraMovement::Instance().already);
  EXPECT_FALSE(draw.ResultSelect());
  EXPECT_FALSE(draw.Open());
  EXPECT_EQ(Units(), before + 1);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
  EXPECT_FALSE(CameraMovement::Instance().already);

  ASSERT_TRUE(draw.ResultSelect());
  CardUI* card = draw.parent->GetComponentInChildren<CardUI>();
  ASSERT_NE(card, nullptr);
  EXPECT_FALSE(card->itemName->gameObject().activeSelf());
  card->Go();
  EXPECT_TRUE(card->itemName->gameObject().activeSelf());
  EXPECT_FALSE(card->back->activeSelf());
  EXPECT_FALSE(card->itemName->text.empty());
  card->Go();
  EXPECT_FALSE(draw.Open());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

// The special box's deck deals by weight; a myth card keeps the card's own
// name colour. An empty deck deals nothing, with a warning.
TEST_F(DrawsTest, ADeckDealsByWeightAndAnEmptyOneDealsNothing) {
  StartWorld();
  SupRandomSelect1& draw = Draw<SupRandomSelect1>();
  ASSERT_GT(draw.total, 0);
  // The pick at the top of the weights before the last card: the mythic staff.
  engine::Random::ScriptFloats({static_cast<float>(draw.total - 1) / static_cast<float>(draw.total)});
  ASSERT_TRUE(draw.ResultSelect());
  engine::Random::ClearScript();
  ASSERT_EQ(draw.result.size(), 1u);
  EXPECT_EQ(draw.result[0].itemNumber, 26);
  EXPECT_GT(At(4).count, 0);
  CardUI* card = draw.parent->GetComponentInChildren<CardUI>();
  ASSERT_NE(card, nullptr);
  const engine::Color own = draw.card->GetComponentInChildren<engine::Text>(true)->color;
  EXPECT_EQ(card->itemName->color.r, own.r);
  EXPECT_EQ(card->itemName->color.g, own.g);
  draw.Off();
  EXPECT_TRUE(draw.result.empty());

  draw.deck.clear();
  draw.total = 0;
  engine::log::Capture log;
  const int before = Units();
  EXPECT_FALSE(draw.ResultSelect());
  EXPECT_EQ(Units(), before);
  EXPECT_FALSE(draw.Open());
  EXPECT_TRUE(log.Contains("the deck is empty"));
}

// Through the shipped world: a box used from the bag opens its draw and is
// used up; in a full bag it stays; the ad's free item draws one item.
TEST_F(DrawsTest, ABoxFromTheBagAndTheAdsFreeItemDrawIntoTheBag) {
  StartWorld();
  constexpr int kItemBox = 0;
  ASSERT_TRUE(Bag().AddItem(&At(kItemBox), 2));
  InventoryUI& hub = InventoryUI::Instance();
  hub.RayEquip();
  ItemPopups& popups = *engine_->FindObjectOfType<ItemPopups>(true);
  auto use = [&] {
    hub.slots[static_cast<size_t>(Bag().CellOf(&At(kItemBox)))]->Tap();
    popups.ItemUse();
  };
  const int before = Units();
  use();
  EXPECT_EQ(At(kItemBox).count, 1);
  EXPECT_EQ(Units(), before);  // one box out, one item in
  EXPECT_TRUE(Draw<RandomSelect>().Open());
  // Used again while its card is up: the panel closes, the box stays.
  use();
  EXPECT_EQ(At(kItemBox).count, 1);
  EXPECT_FALSE(Draw<RandomSelect>().Open());

  Bag().slotCnt = static_cast<int>(Bag().items.size());
  use();
  EXPECT_EQ(At(kItemBox).count, 1);
  EXPECT_TRUE(EmptyShown());

  Bag().slotCnt = Inventory::kMostCells;
  AdmobManager& ads = AdmobManager::Instance();
  ASSERT_TRUE(static_cast<bool>(ads.itemDraw));
  const int now = Units();
  EXPECT_TRUE(ads.itemDraw());
  EXPECT_EQ(Units(), now + 1);
}

// The back key puts a draw's cards away as their X does: a draw of the gem
// shop closes with the shop, a box's draw over the equipment window leaves
// the window up; the game runs on either way.
TEST_F(DrawsTest, TheBackKeyPutsTheCardsAwayWithThePanelUnderThem) {
  StartWorld();
  ASSERT_TRUE(State().panels.Open(panels::kCash));
  ASSERT_EQ(State().panels.back, PanelLevels::kPanel);
  ASSERT_TRUE(DrawItems(DrawKind::SuperiorTen));
  ASSERT_TRUE(Draw<MultipleSupRandomSelect>().Open());
  PressBack();
  EXPECT_FALSE(Draw<MultipleSupRandomSelect>().Open());
  EXPECT_EQ(State().panels.back, PanelLevels::kNothing);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);

  constexpr int kItemBox = 0;
  ASSERT_TRUE(Bag().AddItem(&At(kItemBox), 1));
  InventoryUI& hub = InventoryUI::Instance();
  hub.RayEquip();
  hub.slots[static_cast<size_t>(Bag().CellOf(&At(kItemBox)))]->Tap();
  engine_->FindObjectOfType<ItemPopups>(true)->ItemUse();
  ASSERT_TRUE(Draw<RandomSelect>().Open());
  const int level = State().panels.back;
  PressBack();
  EXPECT_FALSE(Draw<RandomSelect>().Open());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
  EXPECT_EQ(hub.equip->activeSelf(), level == PanelLevels::kPopup);
}

}  // namespace
}  // namespace game::testing
