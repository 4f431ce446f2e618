// Grants into the bag and the spirit storage, and the gear equip rules.
#include <gtest/gtest.h>

#include "record_fixture.h"
#include "rewards/Achievement.h"
#include "state/GameState.h"
#include "items/GearRules.h"

namespace game::testing {
namespace {

using BagAndGearTest = RecordTest;

// The bag is made full by lowering slotCnt to the one cell already taken, so capacity is tested
// without filling a real bag. The owned item goes from 1 to 1 + 3 = 4, while the refused one must
// leave both its count and the cell list untouched.
TEST_F(BagAndGearTest, AFullBagStillStacksButRefusesANewItem) {
  RecordWorld world;
  world.Boot();
  Inventory& bag = *world.bag;
  Item* owned = world.items->At(20);
  Item* fresh = world.items->At(21);
  ASSERT_TRUE(bag.AddItem(owned, 1));
  bag.slotCnt = 1;
  EXPECT_TRUE(bag.AddItem(owned, 3));
  EXPECT_EQ(owned->count, 4);
  EXPECT_FALSE(bag.AddItem(fresh, 3));
  EXPECT_EQ(fresh->count, 0);
  EXPECT_EQ(bag.items.size(), 1u);
  // The ever-owned mark is written even for the refused item.
  EXPECT_EQ(SaveStore::GetString("list21", "0"), "1");
  // Each mark's key ends in the item's position, so offering items 20 and 21 must not touch the
  // key of item 2.
  EXPECT_EQ(SaveStore::GetString("list2", "0"), "0");
  // Within the bag's first 3 s a grant is not noted as a new find.
  EXPECT_EQ(SaveStore::GetString("itemGet", "0"), "0");
  // Once the 3 s have passed, even one more of an already owned item sets the mark.
  world.engine.Run(3.0f);
  bag.AddItem(owned, 1);
  EXPECT_EQ(SaveStore::GetString("itemGet", "0"), "1");
}

// What the layers below the bag grant through: the same answers, by position.
TEST_F(BagAndGearTest, TheStateGrantsThroughTheBagAndTheStorageWhileTheyLive) {
  RecordWorld world;
  world.Boot();
  Grants& grants = world.engine.Local<GameState>().grants;
  ASSERT_EQ(grants.bag, world.bag);
  ASSERT_EQ(grants.spirits, world.storage);
  world.bag->slotCnt = 1;
  EXPECT_TRUE(grants.ToBag(20, 2));
  EXPECT_TRUE(grants.bag->CanAccept(20, 1));   // stacks onto an owned item
  EXPECT_FALSE(grants.bag->CanAccept(21, 1));  // a new one finds no cell
  EXPECT_FALSE(grants.ToBag(21, 1));
  EXPECT_FALSE(grants.ToBag(100000, 1));
  // Removal is all or nothing: asking for 3 of the 2 held takes none, which is why removing 2
  // still succeeds on the next line.
  EXPECT_FALSE(grants.bag->Remove(20, 3));
  EXPECT_TRUE(grants.bag->Remove(20, 2));
  EXPECT_EQ(grants.InBag(20), 0);
  EXPECT_EQ(world.bag->items.size(), 1u);  // its cell stays
  EXPECT_TRUE(grants.spirits->Add(4, 1));
  EXPECT_EQ(grants.spirits->Count(4), 1);

  // After the bag's object is destroyed and one frame has run, the grants must hold no pointer to
  // it, and a grant answers false.
  world.engine.Destroy(&world.bag->gameObject());
  world.engine.Step(1.0f / 60);
  EXPECT_EQ(grants.bag, nullptr);
  EXPECT_FALSE(grants.ToBag(20, 1));
}

TEST_F(BagAndGearTest, AFullStorageStacksOwnedKindsOnly) {
  RecordWorld world;
  world.Boot();
  ElementInventory& storage = *world.storage;
  Element* owned = world.spirits->FindByNumber(4);
  ASSERT_TRUE(storage.AddItem(owned, 3));
  EXPECT_EQ(owned->count, 3);
  storage.SlotCnt = 1;
  EXPECT_TRUE(storage.AddItem(owned, 2));
  EXPECT_EQ(owned->count, 5);
  EXPECT_FALSE(storage.AddItem(world.spirits->FindByNumber(9), 1));
  EXPECT_EQ(storage.items.size(), 1u);
}

TEST_F(BagAndGearTest, EquipRulesAddAndTakeAwayTheSameAmounts) {
  RecordWorld world;
  world.Boot();
  PlayerData& p = *world.player;
  Item weapon;
  weapon.itemType = ItemType::Weapon;
  weapon.itemGrade = ItemGrade::Legend;
  weapon.Damage = 10;
  weapon.lev = 50;
  weapon.skill2 = 2;
  weapon.level2 = 1;
  Item armor;
  armor.itemType = ItemType::Armor;
  armor.itemGrade = ItemGrade::Myth;
  armor.HP = 20;
  armor.skill2 = 1;
  float dmg = p.dmg, maxHp = p.maxHp;

  // The starting values are read before this, so the checks below compare gains and not absolute
  // stats.
  EquipItem(p, &weapon);
  EquipItem(p, &armor);
  EXPECT_FLOAT_EQ(p.dmg, dmg + 15);
  EXPECT_FLOAT_EQ(p.maxHp, maxHp + 100);
  EXPECT_FLOAT_EQ(p.currentHp, p.maxHp);
  EXPECT_EQ(p.skill2, 3);  // options of two items add up
  EXPECT_EQ(p.totalLv, 11);
  // The text is the points as a percentage of forty: 11 / 40 = 27.5.
  EXPECT_EQ(p.totalTxt.value(), "27.5");
  EXPECT_TRUE(p.body.on);
  EXPECT_EQ(p.body.startColor, engine::Color(0, 0, 0, 1));

  DeEquipItem(p, &weapon);
  EXPECT_FLOAT_EQ(p.dmg, dmg);
  // The armor is still worn here, so subtracting the weapon's 2 from 3 would have left 1.
  EXPECT_EQ(p.skill2, 0);  // cleared, not subtracted
  EXPECT_FLOAT_EQ(p.level2, 0);
  DeEquipItem(p, &armor);
  EXPECT_FLOAT_EQ(p.maxHp, maxHp);
  EXPECT_EQ(p.totalLv, 0);
  EXPECT_FALSE(p.body.on);
}

TEST_F(BagAndGearTest, ReachingFortyEquipmentPointsMarksItsAchievement) {
  RecordWorld world;
  world.Boot();
  PlayerData& p = *world.player;
  Achievement& board = Achievement::Instance();
  Item ring;
  ring.itemType = ItemType::Ring;
  ring.itemGrade = ItemGrade::Normal;
  // A Normal ring is worth one point, so the first equip reaches 39 and the second exactly 40,
  // which pins the threshold from both sides.
  p.totalLv = 38;
  EquipItem(p, &ring);
  EXPECT_EQ(board.doing[26], 0);
  EXPECT_FALSE(board.alarmShown);
  // Equipping the same ring again adds its point again; EquipItem does not check whether it is
  // already worn.
  EquipItem(p, &ring);
  EXPECT_EQ(board.doing[26], 1);
  EXPECT_TRUE(board.alarmShown);
  EXPECT_EQ(SaveStore::GetString("achDoing26", "0"), "1");
}

}  // namespace
}  // namespace game::testing
