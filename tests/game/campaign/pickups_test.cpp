// Room pick-ups in the shipped world: the pooled gold and health drops pay
// and heal on contact with the hero, fly to him only in magnet mode, and go
// back to their pool; a homing object flies only once its room is clear.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "campaign/pickups/CoinGet.h"
#include "campaign/pickups/HpGet.h"
#include "campaign/pickups/ItemExp.h"
#include "core/PhysicsLayers.h"
#include "core/hud/EffectSet.h"
#include "core/pool/ObjectPooler.h"
#include "state/SaveStore.h"
#include "game/campaign/campaign_fixture.h"
#include "hero/PlayerMovement.h"
#include "platform/world/collider.h"
#include "platform/world/rigid_body.h"

namespace game::testing {
namespace {

// Starts the whole world for each test, places pooled drops or homing objects around the hero,
// runs game time and reads back what changed. Drops come from ObjectPooler by tag, so one copy can
// serve several spawns and has to be switched off before the next step relies on it. Contact with
// the hero changes Record() and the last effect text, and the drop then goes inactive. The homing
// test builds its own objects instead, because there the parent room decides whether they move.
class PickupTest : public CampaignTest {
 protected:
  void SetUp() override {
    CampaignTest::SetUp();
    StartWorld();
    SaveStore::SetString("optionMove", "0");
  }
  engine::Vec3 HeroAt() { return Hero().transform.position(); }
  float Distance(const engine::GameObject& o) { return (o.transform.position() - HeroAt()).Length(); }
};

// Notes every object whose collider it meets.
struct Toucher : engine::Component {
  // Addresses are only compared, and one object may appear more than once if it is met again.
  std::vector<const engine::GameObject*> met;
  void OnTriggerEnter(engine::Collider& other) override { met.push_back(&other.gameObject()); }
};

// What lies to be picked up answers the hero alone: the enemies, their
// attacks, the units and everything on the common layer pass over it without
// a contact, and the hero gathers it dashing as well as walking.
TEST_F(PickupTest, ADropTouchesOnlyTheHero) {
  std::vector<Toucher*> probes;
  // Layer 0 is the common layer. Each layer gets a probe of its own, so a failure names the layer
  // that answered.
  for (int layer : {0, layers::kEnemy, layers::kEnemyAttack, layers::kUnit}) {
    engine::GameObject& o = engine_->CreateObject("probe " + std::to_string(layer));
    o.SetLayer(layer);
    o.AddComponent<engine::RigidBody>();
    engine::Collider& volume = o.AddComponent<engine::Collider>();
    volume.SetSphere(1.5f);
    volume.SetTrigger(true);
    probes.push_back(&o.AddComponent<Toucher>());
  }
  // Eight units off, so the hero himself does not gather the drop while the probes stand on it.
  const engine::Vec3 away = HeroAt() + engine::Vec3{8, 0, 0};
  for (const char* tag : {"CoinUp", "HpUp", "FieldItem", "ElementFieldItem"}) {
    SCOPED_TRACE(tag);
    engine::Ref<engine::GameObject> drop = ObjectPooler::SpawnFromPool(tag, away);
    ASSERT_TRUE(drop);
    for (Toucher* probe : probes) {
      // Contacts noted with the previous tag's drop are forgotten before the probe is put onto the
      // new one.
      probe->met.clear();
      probe->transform().SetPosition(away);
    }
    Frames(3);
    // The probes share one spot and may meet each other, so the list need not be empty: only this
    // drop must be missing from it.
    for (Toucher* probe : probes)
      EXPECT_EQ(std::count(probe->met.begin(), probe->met.end(), drop.get()), 0) << probe->gameObject().name();
    drop->SetActive(false);
  }
  for (Toucher* probe : probes) engine_->Destroy(&probe->gameObject());

  // The dash layer replaces the hero's usual one, and the coin appears right on him. If that layer
  // did not meet drops, the gold would stay as it was.
  Hero().SetLayer(PlayerMovement::kDashLayer);
  const float gold = Record().gold;
  engine::Ref<engine::GameObject> coin = ObjectPooler::SpawnFromPool("CoinUp", HeroAt());
  ASSERT_TRUE(coin);
  Run(0.2f);
  EXPECT_GT(Record().gold, gold);
  EXPECT_FALSE(coin->activeSelf());
}

TEST_F(PickupTest, GoldPaysOneHundredAndFivePerSlotCounterWithFiveGems) {
  // The payment is 100 + 5 * go: a counter of 2 gives 110 and one of 4 gives 120. The text form is
  // kept beside it because the message must show a whole number.
  struct Case {
    int go;
    float gold;
    const char* shown;
  };
  for (const Case& c : {Case{0, 100, "100"}, Case{2, 110, "110"}, Case{4, 120, "120"}}) {
    SCOPED_TRACE(c.go);
    Map().go = c.go;
    Record().language = 1;
    // Read again for each case, since the payments of earlier cases stay in the record.
    const float gold = Record().gold, gem = Record().gem;
    engine::Ref<engine::GameObject> coin = ObjectPooler::SpawnFromPool("CoinUp", HeroAt());
    ASSERT_TRUE(coin);
    ASSERT_NE(coin->GetComponent<CoinGet>(), nullptr);
    Run(0.2f);
    EXPECT_FLOAT_EQ(Record().gold, gold + c.gold);
    EXPECT_FLOAT_EQ(Record().gem, gem + 5);
    EXPECT_EQ(EffectSet::Instance().lastText,
              std::string("<color=yellow>You're lucky. Got gold ") + c.shown + " and 5 gems.</color>");
    EXPECT_FALSE(coin->activeSelf());
    // Being inactive is not enough: a copy missing from the queue could not be handed out again.
    EXPECT_TRUE(ObjectPooler::inst->IsQueued(*coin));
  }
}

TEST_F(PickupTest, HealingFromNinetyFivePercentEndsExactlyAtTheMaximum) {
  Record().language = 0;
  // A heal is a tenth of the maximum. From 0.95 it would reach 1.05 and is cut to 1, while from
  // 0.5 it ends at 0.6, which shows the cut applies only at the top.
  for (float share : {0.95f, 0.5f}) {
    SCOPED_TRACE(share);
    Record().currentHp = share * Record().maxHp;
    const float before = Record().currentHp;
    engine::Ref<engine::GameObject> drop = ObjectPooler::SpawnFromPool("HpUp", HeroAt());
    ASSERT_TRUE(drop);
    Run(0.2f);
    if (share > 0.9f) {
      // Compared exactly, because a capped value must be the maximum itself and not a float close
      // to it.
      EXPECT_EQ(Record().currentHp, Record().maxHp);
    } else {
      EXPECT_FLOAT_EQ(Record().currentHp, before + 0.1f * Record().maxHp);
    }
    EXPECT_EQ(EffectSet::Instance().lastText, "<color=red>체력이 10% 회복됩니다. 몸이 한결 가벼워집니다.</color>");
    EXPECT_TRUE(ObjectPooler::inst->IsQueued(*drop));
  }
}

TEST_F(PickupTest, DropsWaitWhereTheyFellUnlessMagnetModeIsOn) {
  // Four units is out of touch, so a drop can pay only if it moves to the hero.
  const engine::Vec3 away = HeroAt() + engine::Vec3{4, 0, 0};
  Record().magnetMode = 0;
  const float gold = Record().gold;
  engine::Ref<engine::GameObject> still = ObjectPooler::SpawnFromPool("CoinUp", away);
  engine::Ref<engine::GameObject> heart = ObjectPooler::SpawnFromPool("HpUp", away);
  Run(1);
  EXPECT_FLOAT_EQ(still->transform.position().x, away.x);
  EXPECT_FLOAT_EQ(heart->transform.position().x, away.x);
  EXPECT_FLOAT_EQ(Record().gold, gold);
  // Both are switched off before the mode changes, so neither old drop can fly in and add to the
  // second half's gold.
  still->SetActive(false);
  heart->SetActive(false);

  // Taken from the pool again with magnet mode on, the same copies fly in.
  Record().magnetMode = 1;
  // Half health leaves room for the heal to show.
  Record().currentHp = 0.5f * Record().maxHp;
  engine::Ref<engine::GameObject> coin = ObjectPooler::SpawnFromPool("CoinUp", away);
  engine::Ref<engine::GameObject> hp = ObjectPooler::SpawnFromPool("HpUp", away);
  Run(0.5f);
  EXPECT_FLOAT_EQ(Record().gold, gold + 100);
  EXPECT_GT(Record().currentHp, 0.5f * Record().maxHp);
  EXPECT_FALSE(coin->activeSelf());
  EXPECT_FALSE(hp->activeSelf());
}

TEST_F(PickupTest, AHomingObjectFliesOnlyOnceItsRoomIsClear) {
  // Under something that is not a room it never flies.
  engine::GameObject& shelf = engine_->CreateObject("Shelf");
  engine::GameObject& stray = engine_->CreateObject("Stray", &shelf);
  stray.transform.SetPosition(HeroAt() + engine::Vec3{6, 0, 0});
  stray.AddComponent<ItemExp>();
  Run(3);
  EXPECT_FLOAT_EQ(stray.transform.position().x, HeroAt().x + 6);

  // Entering the first stage gives the object a real room with monsters in it.
  Choose(0);
  Map().Go(0);
  Run(1.5f);
  engine::GameObject& loot = engine_->CreateObject("Loot", &Room(0, 0));
  const engine::Vec3 start = HeroAt() + engine::Vec3{3, 0, 0};
  loot.transform.SetPosition(start);
  loot.AddComponent<ItemExp>();
  Run(2);
  // Asserted first, so that the object's rest can be put down to the uncleared room.
  ASSERT_FALSE(Condition(0, 0).isClearRoom);
  EXPECT_FLOAT_EQ(loot.transform.position().x, start.x);
  engine::GameObject& group = *Condition(0, 0).Monsters();
  // Counting down keeps the remaining indices valid even if a destroyed child leaves its parent at
  // once.
  for (int i = group.transform.childCount() - 1; i >= 0; --i) engine_->Destroy(&group.transform.GetChild(i)->gameObject());
  Run(1.5f);
  ASSERT_TRUE(Condition(0, 0).isClearRoom);
  // The object started three units away, so a distance near zero means it flew all the way to the
  // hero.
  EXPECT_LT(Distance(loot), 0.01f);
}

}  // namespace
}  // namespace game::testing
