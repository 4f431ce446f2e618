// The gear a strong enemy leaves in its room: the tier roll, the pick-up into
// the bag with one unit per ticket paid, the full bag that makes it wait, and
// the magnet flight decided when it appears.
#include <gtest/gtest.h>

#include "core/hud/EffectSet.h"
#include "core/pool/ObjectPooler.h"
#include "game/campaign/campaign_fixture.h"
#include "items/economy/FieldItems.h"
#include "items/model/Inventory.h"
#include "items/model/ItemDatabase.h"
#include "platform/runtime/random.h"
#include "state/SaveStore.h"

namespace game::testing {
namespace {

TEST(FieldItemsTest, TheRollGivesTheTierBySlotAndDifficulty) {
  struct Case {
    int go, hard, r, tier;
  };
  for (const Case& c : {Case{0, 1, 0, 0}, Case{0, 1, 949, 0}, Case{0, 1, 950, 1}, Case{0, 1, 987, 1},
                        Case{0, 1, 988, 2}, Case{0, 1, 997, 2}, Case{0, 1, 998, 3}, Case{0, 1, 999, 3},
                        Case{0, 160, 853, 0}, Case{0, 160, 854, 1}, Case{0, 10, 944, 1}, Case{5, 1, 949, 1},
                        Case{4, 1, 949, 0}}) {
    SCOPED_TRACE(::testing::Message() << "go " << c.go << " hard " << c.hard << " r " << c.r);
    EXPECT_EQ(FieldItems::Tier(c.go, c.hard, c.r), c.tier);
  }
}

class FieldDropTest : public CampaignTest {
 protected:
  void SetUp() override {
    CampaignTest::SetUp();
    StartWorld();
    SaveStore::SetString("optionMove", "0");
    Record().language = 1;
  }
  Inventory& Bag() { return *Inventory::instance; }
  Item* At(int index) { return ItemDatabase::instance->At(index); }
  // A drop of kind `kind` rolled at r, `away` from the hero.
  engine::Ref<engine::GameObject> Drop(int kind, int r, engine::Vec3 away = {}) {
    engine::Random::ScriptInts({kind, r});
    return ObjectPooler::SpawnFromPool("FieldItem", Hero().transform.position() + away);
  }
};

TEST_F(FieldDropTest, APickUpGivesOneUnitPerTicketAndSaysSo) {
  Map().admitCnt = 3;
  engine::Ref<engine::GameObject> drop = Drop(3, 950, {6, 0, 0});
  ASSERT_TRUE(drop);
  FieldItems* item = drop->GetComponent<FieldItems>();
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->realNum, 16);  // the advanced claw wand
  EXPECT_EQ(item->itemName->text, "<color=green>Claw Wand</color>");
  EXPECT_TRUE(drop->transform.Find("FieldItemWeapon")->gameObject().activeSelf());
  EXPECT_FALSE(drop->transform.Find("FieldItemRing")->gameObject().activeSelf());
  drop->transform.SetPosition(Hero().transform.position());
  Run(0.2f);
  EXPECT_EQ(At(16)->count, 3);
  EXPECT_TRUE(Bag().Contains(At(16)));
  EXPECT_EQ(EffectSet::Instance().lastText, "<color=green>Claw Wand GET!</color> X3");
  EXPECT_FALSE(drop->activeSelf());
  EXPECT_TRUE(ObjectPooler::inst->IsQueued(*drop));
}

TEST_F(FieldDropTest, AFullBagLeavesTheDropWhereItLiesEvenForAStack) {
  Map().admitCnt = 1;
  ASSERT_TRUE(Bag().AddItem(At(10), 1));
  Bag().slotCnt = static_cast<int>(Bag().items.size());
  engine::Ref<engine::GameObject> drop = Drop(2, 0);  // index 10, already owned
  Run(0.2f);
  EXPECT_EQ(At(10)->count, 1);
  EXPECT_EQ(EffectSet::Instance().lastText, "There is not enough room in your bag.");
  EXPECT_TRUE(drop->activeSelf());
  // With room made, walking into it again takes it.
  Bag().slotCnt += 1;
  PutHero(Hero().transform.position() + engine::Vec3{5, 0, 0});
  Run(0.3f);
  drop->transform.SetPosition(Hero().transform.position());
  Run(0.2f);
  EXPECT_EQ(At(10)->count, 2);
}

TEST_F(FieldDropTest, OnlyADropThatAppearsInMagnetModeFliesToTheHero) {
  Record().magnetMode = 0;
  Bag().slotCnt = 0;  // nothing is picked up: the flight alone is seen
  const engine::Vec3 away{6, 0, 0};
  engine::Ref<engine::GameObject> still = Drop(5, 0, away);
  Record().magnetMode = 1;
  Run(0.5f);
  EXPECT_NEAR((still->transform.position() - Hero().transform.position()).Length(), away.Length(), 0.05f);
  engine::Ref<engine::GameObject> flying = Drop(5, 0, away);
  Run(0.5f);
  EXPECT_LT((flying->transform.position() - Hero().transform.position()).Length(), 0.1f);
}

}  // namespace
}  // namespace game::testing
