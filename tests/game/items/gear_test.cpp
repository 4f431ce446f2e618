// The worn gear: the stat rules with their exact way back, the skill
// options, enhancement while worn, and moving units between the bag and the
// slots.
#include <gtest/gtest.h>

#include "game/record_fixture.h"
#include "items/cells/EquipData.h"
#include "state/GameState.h"

namespace game::testing {
namespace {

// Checks the gear arithmetic and the moves between bag and slots on a booted record world.
// EquipItem, DeEquipItem and Grow get hand-built items, so the sums are tested without the bag,
// while Wear takes a bag cell index and TakeOff a slot index and both move units of database
// items. Where a bonus is tested, the hero's stat is noted first and expected back once the gear
// is off, which holds only if removal counts the item's level at that moment. The restart tests
// boot a second world to see that stored stats, level and slot still agree.
class GearTest : public RecordTest {
 protected:
  void SetUp() override {
    RecordTest::SetUp();
    world.Boot();
  }
  PlayerData& P() { return *world.player; }
  EquipData& Worn() { return *world.equipped; }
  Inventory& Bag() { return *world.bag; }
  Item* At(int index) { return world.items->At(index); }
  RecordWorld world;
};

// Leaves the stats to the caller, so a bonus seen in a test comes from the fields that test sets.
Item Gear(ItemType type, ItemGrade grade) {
  Item item;
  item.itemType = type;
  item.itemGrade = grade;
  return item;
}

TEST_F(GearTest, BonusesScaleWithTheLevelAndComeOffExactly) {
  struct Case {
    const char* what;
    // Pointers to members let one loop body write any item stat and read the hero stat it feeds.
    int Item::*stat;
    int value;
    int lev;
    float PlayerRecord::*hero;
    float added;
  };
  // With the basic speed at 1, an item speed of 10 is expected to add 10 / 100 = 0.1.
  P().attackspeedBasic = 1;
  // Each level adds a hundredth of the base value: damage 10 at level 50 gives 10 + 10 * 50 / 100
  // = 15, command 10 at level 20 gives 12. HP counts five to the point, so 20 gives 100.
  for (const Case& c : {Case{"damage 10 at 50", &Item::Damage, 10, 50, &PlayerRecord::dmg, 15},
                        Case{"HP 20", &Item::HP, 20, 0, &PlayerRecord::maxHp, 100},
                        Case{"speed 10", &Item::AttackSpeed, 10, 0, &PlayerRecord::attackspeed, 0.1f},
                        Case{"command 10 at 20", &Item::control, 10, 20, &PlayerRecord::control, 12}}) {
    SCOPED_TRACE(c.what);
    Item item = Gear(ItemType::Weapon, ItemGrade::Rare);
    item.*c.stat = c.value;
    item.lev = c.lev;
    const float before = P().record.*c.hero;
    // Starting from 1 makes the refill visible even in the cases that leave maxHp alone.
    P().currentHp = 1;
    Worn().EquipItem(item);
    EXPECT_NEAR(P().record.*c.hero, before + c.added, 1e-3f);
    EXPECT_FLOAT_EQ(P().currentHp, P().maxHp);  // the refill
    Worn().DeEquipItem(item);
    EXPECT_FLOAT_EQ(P().record.*c.hero, before);
    EXPECT_FLOAT_EQ(P().currentHp, P().maxHp);
  }
}

TEST_F(GearTest, ASkillOptionIsSetByItsCarrierNotAddedAndClearedWhenItGoes) {
  Item armor = Gear(ItemType::Armor, ItemGrade::Myth);
  armor.skill2 = 5;
  armor.level2 = 1;
  Item other = Gear(ItemType::Neck, ItemGrade::Legend);
  other.skill2 = 1;
  other.level2 = 2;
  Worn().EquipItem(armor);
  EXPECT_EQ(P().skill2, 5);
  Worn().EquipItem(other);
  EXPECT_EQ(P().skill2, 1);  // not 6: one carrier per slot
  EXPECT_FLOAT_EQ(P().level2, 2);
  // The second carrier is still worn here, yet taking off the first clears the option they share.
  Worn().DeEquipItem(armor);
  EXPECT_EQ(P().skill2, 0);
  EXPECT_FLOAT_EQ(P().level2, 0);
  EXPECT_EQ(P().totalLv, 5);
  EXPECT_EQ(P().body.startColor, engine::Color(0, 0, 0, 1));  // a myth trail is black
  EXPECT_FALSE(P().body.on);
}

TEST_F(GearTest, AnEnhancementWhileWornIsTakenOffWithTheItemAndNoMore) {
  Item weapon = Gear(ItemType::Weapon, ItemGrade::Normal);
  weapon.control = 10;
  weapon.Damage = 10;
  Item book = Gear(ItemType::Spell, ItemGrade::Normal);
  book.bullet = 10;
  const float control = P().control, current = P().currentControl, dmg = P().dmg, mana = P().bullet;
  Worn().EquipItem(weapon);
  Worn().EquipItem(book);
  // The level goes up along with Grow, which adds just the share of the new levels: 10 * 1 / 100 =
  // 0.1 for the weapon, 10 * 10 / 100 = 1 for the book. Removal must take 10.1 and 11, so a level
  // changed without its Grow would leave a remainder on the hero.
  weapon.lev += 1;
  Worn().Grow(weapon, 1);
  book.lev += 10;
  Worn().Grow(book, 10);
  EXPECT_NEAR(P().control, control + 10.1f, 1e-4f);
  EXPECT_NEAR(P().currentControl, current + 10, 1e-4f);  // the current command is not raised
  EXPECT_NEAR(P().bullet, mana + 11, 1e-4f);
  Worn().DeEquipItem(weapon);
  Worn().DeEquipItem(book);
  EXPECT_NEAR(P().control, control, 1e-4f);
  EXPECT_NEAR(P().currentControl, current, 1e-4f);
  EXPECT_NEAR(P().dmg, dmg, 1e-4f);
  EXPECT_NEAR(P().bullet, mana, 1e-4f);
  // Nothing grows while not worn.
  Worn().Grow(weapon, 5);
  EXPECT_NEAR(P().control, control, 1e-4f);
}

TEST_F(GearTest, WearingFromAStackOfTwoLeavesOneAndSwapsOnlyWithAFreeCell) {
  Item* wand = At(15);
  Item* staff = At(20);
  Item* ring = At(115);
  ASSERT_TRUE(Bag().AddItem(wand, 2));
  ASSERT_TRUE(Bag().AddItem(staff, 1));
  ASSERT_TRUE(Bag().AddItem(ring, 1));
  const float dmg = P().dmg;
  ASSERT_TRUE(Worn().Wear(0));
  EXPECT_EQ(Worn().Worn(GearSlot::Weapon), wand);
  EXPECT_EQ(wand->count, 1);
  EXPECT_EQ(Bag().items.size(), 3u);
  EXPECT_FLOAT_EQ(P().dmg, dmg + 6);
  // The slot is stored under the item's number, 110, not its database index, 15.
  EXPECT_EQ(SaveStore::GetString("equ0", ""), "110");  // saved at once

  // A swap with a full bag changes nothing.
  Bag().slotCnt = 3;
  // Refused although the wand still has a stack in the bag to return to: the check asks for a free
  // cell, not for a matching one.
  EXPECT_FALSE(Worn().Wear(1));
  EXPECT_EQ(Worn().Worn(GearSlot::Weapon), wand);
  EXPECT_FALSE(Worn().TakeOff(0));
  Bag().slotCnt = 4;
  ASSERT_TRUE(Worn().Wear(1));
  EXPECT_EQ(Worn().Worn(GearSlot::Weapon), staff);
  EXPECT_EQ(wand->count, 2);
  EXPECT_FALSE(Bag().Contains(staff));
  // The staff's 8 alone, not 6 + 8 = 14, because the swap took the wand's bonus off first.
  EXPECT_FLOAT_EQ(P().dmg, dmg + 8);
  // A consumable or a cell that is not there wears nothing.
  ASSERT_TRUE(Bag().AddItem(At(2), 1));
  EXPECT_FALSE(Worn().Wear(static_cast<int>(Bag().items.size()) - 1));
  EXPECT_FALSE(Worn().Wear(99));
  ASSERT_TRUE(Worn().TakeOff(0));
  EXPECT_FLOAT_EQ(P().dmg, dmg);
  EXPECT_EQ(Worn().Worn(GearSlot::Weapon), nullptr);
}

TEST_F(GearTest, FortyEquipmentPointsMarkTheirAchievement) {
  Item ring = Gear(ItemType::Ring, ItemGrade::Normal);
  // A normal ring counts one point, so the first brings 39 and the second 40. EquipItem itself
  // does not mind the same item twice.
  P().totalLv = 38;
  Worn().EquipItem(ring);
  EXPECT_EQ(world.engine.Local<GameState>().achievements.doing[26], 0);
  Worn().EquipItem(ring);
  EXPECT_EQ(world.engine.Local<GameState>().achievements.doing[26], 1);
  EXPECT_EQ(P().totalTxt.value(), "100.0");
}

// Worn before a restart: the bonus is in the stored stats, and taking the item
// off afterwards removes exactly it.
using GearRestartTest = RecordTest;

TEST_F(GearRestartTest, GearWornBeforeARestartComesOffExactly) {
  float dmg = 0, wornDmg = 0;
  {
    // This world ends with the block, before the store is reopened, so the second one starts from
    // what was stored. No explicit save follows Wear.
    RecordWorld world;
    world.Boot();
    Item* staff = world.items->At(24);
    staff->lev = 30;
    ASSERT_TRUE(world.bag->AddItem(staff, 1));
    dmg = world.player->dmg;
    ASSERT_TRUE(world.equipped->Wear(0));
    wornDmg = world.player->dmg;
  }
  Reopen();
  RecordWorld world;
  world.Boot();
  // Equal to the worn value, so putting the item back in its slot must not add its bonus a second
  // time.
  EXPECT_FLOAT_EQ(world.player->dmg, wornDmg);
  ASSERT_EQ(world.equipped->Worn(GearSlot::Weapon), world.items->At(24));
  EXPECT_EQ(world.items->At(24)->lev, 30);
  EXPECT_EQ(world.cells[0], world.items->At(24));
  ASSERT_TRUE(world.equipped->TakeOff(0));
  EXPECT_NEAR(world.player->dmg, dmg, 1e-3f);
  EXPECT_EQ(world.items->At(24)->count, 1);
}

TEST_F(GearRestartTest, MythShoesLeaveABlackTrailThatARestartLightsRed) {
  {
    RecordWorld world;
    world.Boot();
    // Looked up by item number, unlike At, which takes a database index.
    Item* boots = world.items->FindByNumber(66);
    ASSERT_TRUE(world.bag->AddItem(boots, 1));
    ASSERT_TRUE(world.equipped->Wear(world.bag->CellOf(boots)));
    EXPECT_TRUE(world.player->boots.on);
    EXPECT_EQ(world.player->boots.startColor, engine::Color(0, 0, 0, 1));
  }
  Reopen();
  RecordWorld world;
  world.Boot();
  EXPECT_TRUE(world.player->boots.on);
  // The same boots are expected red after a boot and black when put on, so the two paths set the
  // colour separately.
  EXPECT_EQ(world.player->boots.startColor, engine::Color(1, 0, 0, 1));
  ASSERT_TRUE(world.equipped->TakeOff(static_cast<int>(GearSlot::Shoes)));
  EXPECT_FALSE(world.player->boots.on);
}

}  // namespace
}  // namespace game::testing
