// Through the shipped world: a boss drops a weapon, the hero picks it up into
// the bag and puts it on, and after a quit and a restart it is still worn
// with the same damage, and comes off exactly; worn gloves leave their ribbon.
#include <gtest/gtest.h>

#include "core/pool/ObjectPooler.h"
#include "enemies/kinds/EnemyDuckBoss.h"
#include "enemies/bars/HpBar.h"
#include "game/enemies/enemy_fixture.h"
#include "items/cells/EquipData.h"
#include "items/economy/FieldItems.h"
#include "items/model/Inventory.h"
#include "items/model/ItemDatabase.h"
#include "platform/runtime/random.h"
#include "platform/world/trail.h"

namespace game::testing {
namespace {

using DropToGearTest = EnemyWorldTest;

engine::GameObject* LyingDrop() {
  for (engine::GameObject* copy : ObjectPooler::GetAllPools("FieldItem"))
    if (copy->activeInHierarchy()) return copy;
  return nullptr;
}

TEST_F(DropToGearTest, ABossesWeaponIsPickedUpWornAndStillWornAfterARestart) {
  HeroAt({0, 0, -15});
  // Past the gold shops' first stocking, whose rolls would take the scripted draws.
  Run(2.0f);
  EnemyDuckBoss& boss = Place<EnemyDuckBoss>(EnemyClass::EnemyDuckBoss, 4, {0, 0, 10});
  Run(1.2f);
  boss.gameObject().GetComponentInChildren<HpBar>(true)->currentHp = 0;
  // No orb, no coin, the drop (2 % in area 0); then the drop's own roll: the
  // claw wand's kind at tier 0.
  engine::Random::ScriptInts({99, 99, 0, 3, 0});
  Run(2.0f);
  engine::GameObject* drop = LyingDrop();
  ASSERT_NE(drop, nullptr);
  EXPECT_EQ(drop->GetComponent<FieldItems>()->realNum, 15);

  Item* wand = ItemDatabase::instance->At(15);
  const float dmg = player->dmg;
  drop->transform.SetPosition(hero->transform.position());
  Run(0.3f);
  ASSERT_TRUE(Inventory::instance->Contains(wand));
  ASSERT_TRUE(EquipData::Instance().Wear(Inventory::instance->CellOf(wand)));
  const float worn = player->dmg;
  EXPECT_FLOAT_EQ(worn, dmg + static_cast<float>(wand->Damage));

  // Quit (which saves) and start again from the file.
  player->Save();
  Reopen();
  StartWorld();
  PlayerData& again = PlayerData::Instance();
  Item* restored = ItemDatabase::instance->At(15);
  EXPECT_EQ(EquipData::Instance().Worn(GearSlot::Weapon), restored);
  EXPECT_FLOAT_EQ(again.dmg, worn);
  EXPECT_FALSE(Inventory::instance->Contains(restored));
  ASSERT_TRUE(EquipData::Instance().TakeOff(0));
  EXPECT_NEAR(again.dmg, dmg, 1e-3f);
  EXPECT_EQ(restored->count, 1);
}

TEST_F(DropToGearTest, WornGlovesLeaveARibbonOfTheirGradeBehindTheHero) {
  engine::Trail* ribbon = hero->transform.Find("LeftTrail")->gameObject().GetComponent<engine::Trail>();
  ASSERT_NE(ribbon, nullptr);
  EXPECT_FALSE(ribbon->enabled());
  Item* gloves = ItemDatabase::instance->At(62);  // rare leather gloves
  ASSERT_TRUE(Inventory::instance->AddItem(gloves, 1));
  ASSERT_TRUE(EquipData::Instance().Wear(Inventory::instance->CellOf(gloves)));
  EXPECT_TRUE(ribbon->enabled());
  EXPECT_EQ(ribbon->color, engine::Color(1, 0, 1, 1));
  ASSERT_TRUE(EquipData::Instance().TakeOff(static_cast<int>(GearSlot::Glove)));
  EXPECT_FALSE(ribbon->enabled());
}

}  // namespace
}  // namespace game::testing
