// Gear enhancement: the stones and the cap decide the levels, the hero grows
// with worn gear and gives back exactly that, and every enhancement is saved
// with the stats it changed.
#include <gtest/gtest.h>

#include "game/items/economy_fixture.h"
#include "items/cells/EquipData.h"
#include "items/economy/Enhancement.h"
#include "items/model/BookMarks.h"
#include "platform/runtime/format.h"
#include "state/AchievementMarks.h"
#include "state/GameState.h"
#include "state/SaveStore.h"

namespace game::testing {
namespace {

constexpr int kRareWand = 12;   // number 102: 8 stones a level, attack 12
constexpr int kClawWand = 15;   // number 110: 2 stones a level
constexpr int kMythStaff = 4;   // number 26: 64 stones a level

class EnhancementTest : public EconomyWorld {
 protected:
  void Open(int index) {
    Hub().RayEquip();
    Tap(index);
  }
};

TEST_F(EnhancementTest, EnhanceAllTakesWhatTheStonesAndTheCapAllow) {
  StartWorld();
  Grant(kRareWand);
  struct Case {
    int lev, stones, levels, left;
  };
  for (const Case& c : {Case{10, 100, 12, 4}, Case{190, 90, 10, 10}, Case{190, 80, 10, 0}, Case{10, 8, 1, 0}}) {
    SCOPED_TRACE(c.lev * 1000 + c.stones);
    At(kRareWand).lev = c.lev;
    Record().itemPt = c.stones;
    Open(kRareWand);
    Popups().LevUpAll();
    EXPECT_EQ(At(kRareWand).lev, c.lev + c.levels);
    EXPECT_EQ(Record().itemPt, c.left);
    EXPECT_EQ(LastToast(), "Equipment level has increased!");
    EXPECT_EQ(Popups().levTxt->text, "Rating: " + std::to_string(c.lev + c.levels));
  }
}

// The cap is 200 and 50 more per transcendence grade; too few stones are
// told first, even at the cap.
TEST_F(EnhancementTest, TheCapRisesWithTheGradeAndTheStonesAreToldFirst) {
  StartWorld();
  Grant(kMythStaff);
  Item& staff = At(kMythStaff);
  staff.grade = 2;
  staff.lev = 299;
  Record().itemPt = 200;
  Open(kMythStaff);
  Popups().LevUp();
  EXPECT_EQ(staff.lev, 300);
  EXPECT_EQ(Record().itemPt, 136);
  Popups().LevUp();
  EXPECT_EQ(LastToast(), "You are already at max grade");
  EXPECT_EQ(staff.lev, 300);
  EXPECT_EQ(Record().itemPt, 136);
  Record().itemPt = 63;
  Popups().LevUpAll();
  EXPECT_EQ(LastToast(), "Insufficient Enchantment Stone");
  EXPECT_EQ(Record().itemPt, 63);
}

// Level 30 marks achievement 22; level 50 sets the book's first level mark
// (database index 12 is entry 11 of page 1).
TEST_F(EnhancementTest, LevelThirtyMarksTheAchievementAndFiftyTheBook) {
  StartWorld();
  Grant(kRareWand);
  At(kRareWand).lev = 29;
  Record().itemPt = 1000;
  Open(kRareWand);
  Popups().LevUp();
  EXPECT_EQ(SaveStore::GetString("achDoing22", "0"), "1");
  EXPECT_EQ(State().achievements.doing[22], 1);
  EXPECT_EQ(InvenList::Instance().do1[11], 0);
  At(kRareWand).lev = 49;
  Popups().LevUp();
  EXPECT_EQ(InvenList::Instance().do1[11], 1);
  EXPECT_EQ(SaveStore::GetString("do111", "0"), "1");
  // A batch marks every level reached: 40 to 160 on a cheap item sets 50,
  // 100 and 150 (index 15 is entries 26 to 28 of page 1).
  Grant(kClawWand);
  At(kClawWand).lev = 40;
  Record().itemPt = 240;
  Open(kClawWand);
  Popups().LevUpAll();
  EXPECT_EQ(At(kClawWand).lev, 160);
  EXPECT_EQ(InvenList::Instance().do1[26], 1);
  EXPECT_EQ(InvenList::Instance().do1[27], 1);
  EXPECT_EQ(InvenList::Instance().do1[28], 1);
  EXPECT_EQ(InvenList::Instance().do1[29], 0);
}

// Enhancing the bag's unit of the worn weapon grows the hero by a hundredth
// of the weapon's attack a level; a restart without another save finds the
// level and the grown attack together, and taking the weapon off then gives
// back exactly what it added.
TEST_F(EnhancementTest, AWornWeaponGrowsTheHeroAndARestartKeepsBothTogether) {
  StartWorld();
  Grant(kRareWand, 2);
  const float bare = Record().dmg;
  Hub().RayEquip();
  Tap(kRareWand);
  Popups().ItemEquip();
  ASSERT_TRUE(EquipData::Instance().IsWorn(&At(kRareWand)));
  const float worn = Record().dmg;
  EXPECT_NEAR(worn, bare + 12, 1e-3f);
  Record().itemPt = 16;
  Tap(kRareWand);
  Popups().LevUp();
  Popups().LevUp();
  EXPECT_EQ(At(kRareWand).lev, 2);
  EXPECT_NEAR(Record().dmg, worn + 0.24f, 1e-3f);
  EXPECT_EQ(Hub().statTexts[1].power->text, engine::Format::N0(Record().dmg - 0.1f));

  KillAndRestart();
  EXPECT_EQ(At(kRareWand).lev, 2);
  EXPECT_EQ(Record().itemPt, 0);
  EXPECT_NEAR(Record().dmg, worn + 0.24f, 1e-3f);
  ASSERT_TRUE(EquipData::Instance().TakeOff(0));
  EXPECT_NEAR(Record().dmg, bare, 1e-3f);
}

TEST_F(EnhancementTest, AnotherWeaponWornOnlyRedrawsTheComparison) {
  StartWorld();
  Grant(kClawWand);
  Grant(kRareWand);
  Hub().RayEquip();
  Tap(kClawWand);
  Popups().ItemEquip();
  const float dmg = Record().dmg;
  Record().itemPt = 8;
  Tap(kRareWand);
  Popups().LevUp();
  EXPECT_EQ(At(kRareWand).lev, 1);
  EXPECT_FLOAT_EQ(Record().dmg, dmg);
  EXPECT_TRUE(Popups().ItemInfoEquip2->activeSelf());
  EXPECT_EQ(State().panels.back, PanelLevels::kPopup);
  EXPECT_EQ(CellOf(kRareWand).lev->text, "Lv.1");
}

}  // namespace
}  // namespace game::testing
