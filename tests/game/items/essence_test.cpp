// The essence smithy: what each tier breaks into, the crafts and their
// costs, the myth grades at 1, 3, 5 greater essence, and the bag's room
// checked before anything is spent.
#include <gtest/gtest.h>

#include "game/items/economy_fixture.h"
#include "items/economy/Essence.h"
#include "platform/runtime/random.h"
#include "state/GameState.h"
#include "state/SaveStore.h"

namespace game::testing {
namespace {

constexpr int kSpecialWand = 13;  // 103
constexpr int kLegendWand = 14;   // 104
constexpr int kMythStaff = 4;     // 26
constexpr int kMythNeck = 162;    // 96
constexpr int kRareWand = 12;     // 102

class EssenceTest : public EconomyWorld {
 protected:
  void TearDown() override {
    engine::Random::ClearScript();
    EconomyWorld::TearDown();
  }
  MpSlot& Slot() { return *engine_->FindObjectOfType<MpSlot>(true); }
  // Opens the essence smithy and places the item of `index` from the bag.
  void Place(int index) {
    State().panels.Open(panels::kEssence);
    ASSERT_TRUE(Hub().shop4->activeSelf());
    if (!Bag().Contains(&At(index))) Grant(index);
    Tap(index);
    Popups().ItemMp();
    ASSERT_EQ(Slot().item, &At(index));
  }
};

TEST_F(EssenceTest, EachTierBreaksIntoItsEssence) {
  StartWorld();
  struct Case {
    int index, basic, greater;
    const char* toast;
  };
  for (const Case& c : {Case{kSpecialWand, 1, 0, "Get 1 magical essence!"},
                        Case{kLegendWand, 5, 0, "You get 5 magical essences!"},
                        Case{kMythStaff, 0, 1, "Get 1 Greater Magical Essence!"}}) {
    SCOPED_TRACE(c.toast);
    const int basic = Slot().basicMp, greater = Slot().supMp;
    Place(c.index);
    Slot().Split();
    EXPECT_EQ(LastToast(), c.toast);
    EXPECT_EQ(Slot().basicMp, basic + c.basic);
    EXPECT_EQ(Slot().supMp, greater + c.greater);
    EXPECT_EQ(Slot().item, nullptr);
    EXPECT_EQ(At(c.index).count, 0);
    EXPECT_EQ(SaveStore::GetString("mpSlot", "?"), "0");
  }
  EXPECT_EQ(SaveStore::GetString("basicMp", "0"), "6");
  // A rare item is refused by the hand-over; nothing else takes it.
  Grant(kRareWand);
  Tap(kRareWand);
  Popups().ItemMp();
  EXPECT_EQ(Slot().item, nullptr);
}

// Three legends give 15 essence, enough to craft a special into its legend.
TEST_F(EssenceTest, ThreeLegendsPayForASpecialsLegend) {
  StartWorld();
  for (int i = 0; i < 3; ++i) {
    Place(kLegendWand);
    Slot().Split();
  }
  ASSERT_EQ(Slot().basicMp, 15);
  Place(kSpecialWand);
  Slot().Fusion();
  EXPECT_EQ(Slot().basicMp, 0);
  EXPECT_EQ(At(kLegendWand).count, 1);
  EXPECT_EQ(At(kSpecialWand).count, 0);
  EXPECT_EQ(LastToast(), "<color=orange>legendWooden Wand</color> obtained!");
}

// A myth item's grade costs 1, 3, 5 greater essence; 2 at grade 1 is
// refused with the count written straight before "higher".
TEST_F(EssenceTest, MythGradesCostOneThreeFive) {
  StartWorld();
  SaveStore::SetString("supMp", "9");
  Place(kMythStaff);
  ASSERT_EQ(Slot().supMp, 9);
  for (int expected : {8, 5, 0}) {
    Place(kMythStaff);
    Slot().GradeUp();
    EXPECT_EQ(Slot().supMp, expected);
    EXPECT_TRUE(Bag().Contains(&At(kMythStaff)));
  }
  EXPECT_EQ(At(kMythStaff).grade, 3);
  EXPECT_EQ(SaveStore::GetString("grade4", "0"), "3");
  At(kMythStaff).grade = 1;
  SaveStore::SetString("supMp", "2");
  State().panels.Open(panels::kEssence);  // the counts read again as the panel opens
  Hub().DeActiveMp();
  Place(kMythStaff);
  Slot().GradeUp();
  EXPECT_EQ(LastToast(), "There must be 3higher magical essences.");
  EXPECT_EQ(Slot().item, &At(kMythStaff));
  EXPECT_EQ(Slot().supMp, 2);
}

// A craft or a grade whose item the bag has no room for is refused before
// the essence is spent; taking back to a full bag does nothing.
TEST_F(EssenceTest, AFullBagRefusesBeforeTheEssenceIsSpent) {
  StartWorld();
  SaveStore::SetString("basicMp", "45");
  SaveStore::SetString("supMp", "3");
  Place(kLegendWand);
  FillBag();
  engine::Random::ScriptInts({9});  // the necklace, not in the bag
  Slot().Fusion();
  EXPECT_EQ(LastToast(), "The bag is full.");
  EXPECT_EQ(Slot().basicMp, 45);
  EXPECT_EQ(Slot().item, &At(kLegendWand));
  Slot().Back();
  EXPECT_EQ(Slot().item, &At(kLegendWand));
  EXPECT_EQ(At(kLegendWand).count, 0);
}

// The slot's item comes back with the world: after a kill it is still there,
// out of the bag.
TEST_F(EssenceTest, ThePlacedItemIsStillInTheSlotAfterARestart) {
  StartWorld();
  Place(kMythNeck);
  KillAndRestart();
  State().panels.Open(panels::kEssence);
  EXPECT_EQ(Slot().item, &At(kMythNeck));
  EXPECT_EQ(At(kMythNeck).count, 0);
  Slot().Back();
  EXPECT_EQ(At(kMythNeck).count, 1);
  EXPECT_EQ(SaveStore::GetString("mpSlot", "?"), "0");
}

}  // namespace
}  // namespace game::testing
