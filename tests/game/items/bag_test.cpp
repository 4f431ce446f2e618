// The bag: grants and their refusals, removal, the rebuild, the collection
// book's marks of a grant, and the bag's part of the save with damaged entries.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/hud/EffectSet.h"
#include "game/record_fixture.h"
#include "items/model/BookMarks.h"
#include "platform/runtime/log.h"
#include "state/AchievementMarks.h"

namespace game::testing {
namespace {

class BagTest : public RecordTest {
 protected:
  void SetUp() override {
    RecordTest::SetUp();
    world.Boot();
  }
  Inventory& Bag() { return *world.bag; }
  Item* At(int index) { return world.items->At(index); }
  RecordWorld world;
};

TEST_F(BagTest, AFullBagStacksOwnedItemsAndRefusesNewOnesWithoutMarkingThem) {
  Item* owned = At(20);
  Item* fresh = At(21);
  ASSERT_TRUE(Bag().AddItem(owned, 1));
  Bag().slotCnt = 1;
  EXPECT_TRUE(Bag().canAccept(*owned, 3));
  EXPECT_FALSE(Bag().canAccept(*fresh, 1));
  EXPECT_TRUE(Bag().AddItem(owned, 3));
  EXPECT_EQ(owned->count, 4);
  EXPECT_FALSE(Bag().AddItem(fresh, 3));
  EXPECT_EQ(fresh->count, 0);
  EXPECT_EQ(Bag().items.size(), 1u);
  // A refused grant is not noted as owned: the book would pay for it.
  EXPECT_EQ(SaveStore::GetString("list21", "0"), "0");
  EXPECT_EQ(SaveStore::GetString("list20", "0"), "1");
}

TEST_F(BagTest, AGrantOfNoUnitsIsRefusedAndMakesNoCell) {
  for (int count : {0, -2}) {
    SCOPED_TRACE(count);
    EXPECT_FALSE(Bag().canAccept(*At(30), count));
    EXPECT_FALSE(Bag().AddItem(At(30), count));
    EXPECT_EQ(At(30)->count, 0);
    EXPECT_TRUE(Bag().items.empty());
  }
  Item stranger;
  stranger.itemNumber = 99999;
  EXPECT_FALSE(Bag().canAccept(stranger, 1));
  EXPECT_FALSE(Bag().AddItem(&stranger, 1));
}

TEST_F(BagTest, GrantsOfTheFirstThreeSecondsWriteOnlyTheOwnedMark) {
  // Booted 0.5 s ago: still within the bag's first 3 s.
  ASSERT_FALSE(Bag().invenStart);
  ASSERT_TRUE(Bag().AddItem(At(12), 1));
  EXPECT_EQ(SaveStore::GetString("list12", "0"), "1");
  EXPECT_EQ(SaveStore::GetString("itemGet", "0"), "0");
  EXPECT_EQ(SaveStore::GetString("do110", "0"), "0");
  world.engine.Run(3.0f);
  ASSERT_TRUE(Bag().AddItem(At(13), 1));
  EXPECT_EQ(SaveStore::GetString("itemGet", "0"), "1");
  EXPECT_EQ(SaveStore::GetString("do115", "0"), "1");
  EXPECT_EQ(InvenList::Instance().do1[15], 1);
  // Indices 0 to 9 have no page: no book key, no "list" mark.
  ASSERT_TRUE(Bag().AddItem(At(4), 1));
  EXPECT_EQ(SaveStore::GetString("list4", "0"), "0");
}

TEST_F(BagTest, TheAdvancedItemCompletingItsPageMarksThePageAchievement) {
  world.engine.Run(3.0f);
  InvenList& book = InvenList::Instance();
  // The advanced items of the other five kinds of page 1: reached or claimed.
  for (int entry : {30, 55, 80}) book.do1[static_cast<size_t>(entry)] = 1;
  for (int entry : {105, 130}) book.done1[static_cast<size_t>(entry)] = 1;
  ASSERT_TRUE(Bag().AddItem(At(12), 1));  // a rare item never tests the page
  EXPECT_EQ(world.engine.Local<GameState>().achievements.doing[9], 0);
  ASSERT_TRUE(Bag().AddItem(At(11), 1));
  EXPECT_EQ(world.engine.Local<GameState>().achievements.doing[9], 1);
  EXPECT_EQ(SaveStore::GetString("achDoing9", "0"), "1");
}

TEST_F(BagTest, AClaimOutsideTheBooksPagesAndEntriesChangesNothing) {
  InvenList& book = InvenList::Instance();
  book.Claim(5, 24);  // the last entry of the short page
  EXPECT_EQ(book.done5[24], 1);
  EXPECT_EQ(SaveStore::GetString("done524", "0"), "1");
  for (auto [P, entry] : {std::pair{0, 0}, std::pair{9, 0}, std::pair{5, 25}, std::pair{1, -1}}) {
    SCOPED_TRACE(::testing::Message() << P << " " << entry);
    book.Claim(P, entry);
    EXPECT_EQ(SaveStore::GetString(BookLayout::ClaimedKey(P, entry), "0"), "0");
  }
  EXPECT_EQ(book.done1[0], 0);
  EXPECT_EQ(book.done6[0], 0);
}

TEST_F(BagTest, RemovingTheLastUnitRemovesTheCellAndRaisesTheEvent) {
  int events = 0, redraws = 0;
  Bag().onChangeItem = [&] { ++events; };
  Bag().redrawSlots = [&] { ++redraws; };
  ASSERT_TRUE(Bag().AddItem(At(40), 2));
  ASSERT_TRUE(Bag().AddItem(At(41), 1));
  events = 0;
  EXPECT_TRUE(Bag().RemoveItem(0, 40));  // 2 -> 1
  EXPECT_EQ(At(40)->count, 1);
  EXPECT_EQ(events, 0);
  EXPECT_GT(redraws, 0);
  EXPECT_TRUE(Bag().RemoveItem(0, 40));  // 1 -> 0
  EXPECT_EQ(events, 1);
  ASSERT_EQ(Bag().items.size(), 1u);
  EXPECT_EQ(Bag().items[0], At(41));
  // A cell that is not there, or holds another entry, is refused.
  engine::log::Capture log;
  EXPECT_FALSE(Bag().RemoveItem(1, 41));
  EXPECT_FALSE(Bag().RemoveItem(-1, 41));
  EXPECT_FALSE(Bag().RemoveItem(0, 40));
  EXPECT_EQ(At(41)->count, 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 3);
}

TEST_F(BagTest, TheRebuildPutsBackEveryOwnedEntryEvenBeyondTheCapacity) {
  ASSERT_TRUE(Bag().AddItem(At(40), 1));
  Bag().slotCnt = 1;
  At(50)->count = 2;
  At(160)->count = 1;
  bool closed = false;
  Bag().closePanels = [&] { closed = true; };
  Bag().Set();
  ASSERT_EQ(Bag().items.size(), 3u);
  EXPECT_EQ(Bag().items[1], At(50));
  EXPECT_EQ(Bag().items[2], At(160));
  EXPECT_TRUE(closed);
  EXPECT_EQ(EffectSet::Instance().lastText, "아이템 정보를 새로 불러옵니다.");
}

TEST_F(BagTest, NamesAreChosenWhenShownAndTheRecordKeepsItsKoreanName) {
  const Item& wand = *At(15);
  EXPECT_EQ(wand.Name(1), "Claw Wand");
  EXPECT_EQ(wand.ColoredName(1), "<color=white>Claw Wand</color>");
  EXPECT_EQ(wand.Name(0), wand.itemName);
  EXPECT_NE(wand.itemName, wand.itemNameEng);
}

TEST(ItemRulesTest, TheNumberGivesTheSalePriceAndOneLevelsStones) {
  struct Case {
    int number, tier, price, stones;
  };
  // Myth numbers end in 6, which % 5 would read as advanced.
  for (const Case& c : {Case{100, 0, 700, 2}, Case{111, 1, 2100, 4}, Case{122, 2, 6300, 8}, Case{133, 3, 18900, 16},
                        Case{104, 4, 56700, 32}, Case{26, 5, 170000, 64}, Case{96, 5, 170000, 64}}) {
    SCOPED_TRACE(c.number);
    Item item;
    item.itemNumber = c.number;
    EXPECT_EQ(item.Tier(), c.tier);
    EXPECT_EQ(item.SalePrice(), c.price);
    EXPECT_EQ(item.EnhanceCost(), c.stones);
  }
}

// The bag's part of the save: cells by item number, counts by position.
class BagLoadTest : public RecordTest {};

TEST_F(BagLoadTest, DamagedEntriesAreSkippedWithAWarningAndNothingIsInvented) {
  SaveStore::SetInt("invco", 6);
  // "inv0" is missing: never read as an item.
  SaveStore::SetString("inv1", "99999");  // no such item
  SaveStore::SetString("inv2", "311");    // its count is negative
  SaveStore::SetString("inv3", "150");
  SaveStore::SetString("inv4", "x");
  SaveStore::SetString("inv5", "150");  // the same cell again
  SaveStore::SetString("66", "-3");
  SaveStore::SetString("35", "2");
  SaveStore::SetString("slotCnt", "999");
  SaveStore::SetInt("equco", 4);
  SaveStore::SetString("equ0", "2");    // the magic key is not gear
  SaveStore::SetString("equ1", "140");  // a weapon
  SaveStore::SetString("equ2", "120");  // a second weapon
  SaveStore::SetString("equ3", "9999");
  engine::log::Capture log;
  RecordWorld world;
  world.Boot();
  ASSERT_EQ(world.bag->items.size(), 1u);
  EXPECT_EQ(world.bag->items[0]->itemNumber, 150);
  EXPECT_EQ(world.bag->items[0]->count, 2);
  EXPECT_EQ(world.items->At(100)->count, 0);  // not made from the old default "100"
  EXPECT_EQ(world.items->FindByNumber(311)->count, 0);
  EXPECT_EQ(world.bag->slotCnt, 200);
  ASSERT_EQ(world.equipped->stocks.size(), 1u);
  EXPECT_EQ(world.equipped->stocks[0]->itemNumber, 140);
  for (const char* said : {"\"inv0\"", "\"inv1\"", "\"inv4\"", "\"inv5\"", "311", "\"slotCnt\"", "\"equ0\"", "\"equ2\"",
                           "\"equ3\""}) {
    EXPECT_TRUE(log.Contains(said)) << said;
  }
}

TEST_F(BagLoadTest, EveryStoredCellAndAnOwnedKeyComeBackBeyondTheCapacity) {
  // 152 cells (more than the 150 a world starts with, as bought cells or a
  // rebuild leave them) and a magic key owned without its cell.
  const std::vector<Item> table = ItemDatabase::LoadTable(ItemDatabase::DefaultTable());
  constexpr int kCells = 152;
  SaveStore::SetInt("invco", kCells);
  for (int i = 0; i < kCells; ++i) {
    SaveStore::SetString("inv" + std::to_string(i), std::to_string(table[static_cast<size_t>(i)].itemNumber));
    SaveStore::SetString(std::to_string(i), "1");
  }
  SaveStore::SetString("160", "2");
  RecordWorld world;
  world.Boot();
  EXPECT_EQ(world.bag->slotCnt, 150);
  ASSERT_EQ(world.bag->items.size(), static_cast<size_t>(kCells + 1));
  EXPECT_EQ(world.bag->items[kCells - 1], world.items->At(kCells - 1));
  EXPECT_EQ(world.bag->items[kCells], world.items->At(ItemDatabase::kMagicKey));
  EXPECT_EQ(world.items->At(ItemDatabase::kMagicKey)->count, 2);
}

TEST_F(BagLoadTest, TheSmithyGetsBackAtMostThreeIngredientsItCouldTake) {
  // 26 is a myth staff and 3 a potion: neither goes into a synthesis.
  const char* stored[] = {"26", "110", "3", "110", "121", "122"};
  SaveStore::SetInt("fusco", 6);
  for (int i = 0; i < 6; ++i) SaveStore::SetString("fus" + std::to_string(i), stored[i]);
  engine::log::Capture log;
  RecordWorld world;
  world.Boot();
  const std::vector<Item*>& cells = world.fusion->stocks;
  ASSERT_EQ(cells.size(), 3u);
  EXPECT_EQ(cells[0], cells[1]);  // two units of one item
  EXPECT_EQ(cells[0]->itemNumber, 110);
  EXPECT_EQ(cells[2]->itemNumber, 121);
  for (const char* said : {"\"fus0\"", "\"fus2\"", "\"fus5\""}) EXPECT_TRUE(log.Contains(said)) << said;
}

TEST_F(BagLoadTest, TheCellsBoughtAreReadBackWithinTheirBounds) {
  struct Case {
    const char* stored;
    int cells;
  };
  for (const Case& c : {Case{nullptr, 150}, Case{"170", 170}, Case{"120", 150}, Case{"x", 150}}) {
    SCOPED_TRACE(c.stored ? c.stored : "absent");
    if (c.stored) SaveStore::SetString("slotCnt", c.stored);
    RecordWorld world;
    world.Boot();
    EXPECT_EQ(world.bag->slotCnt, c.cells);
  }
}

}  // namespace
}  // namespace game::testing
