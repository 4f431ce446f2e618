// Raised units across the return to town: parked under the persistent
// holder while the world is loaded again, then back under the new world's
// holder with their stats and the command they hold.
#include "game/campaign/campaign_fixture.h"
#include "army/AlliedTwin.h"
#include "army/units/RaisedUnit.h"
#include "hero/UnitHolder.h"
#include "platform/world/nav_agent.h"

namespace game::testing {
namespace {

using ArmyReturnTest = CampaignTest;

TEST_F(ArmyReturnTest, UnitsComeBackFromTheRunWithTheirStatsAndTheirCharge) {
  StartWorld();
  engine::GameObject* group = MakeUnitGroup(*engine_, UnitHolder(), 1);
  ASSERT_NE(group, nullptr);
  engine::GameObject& body = *group->children()[0];
  body.transform.SetPosition(Hero().transform.position() + engine::Vec3{2, 0, 0});
  RecordCharge(body, 12.5f);
  body.SetActive(true);
  engine::Ref<RaisedUnit> unit = UnitOf(body);
  Run(2);
  unit->currentHp -= 40;
  const float hp = unit->currentHp, maxHp = unit->maxHp, dmg = unit->AttackDamage();
  Record().currentControl = 50;

  engine::Ref<PlayerTargeting> oldWorld = &Registry();
  Stage().Return();
  Run(1.5f);  // the loader, then the world again
  EXPECT_FALSE(oldWorld);
  ASSERT_TRUE(unit);
  EXPECT_NE(UnitHolder(), nullptr);
  Run(4.5f);  // the units come back 4 s after the world starts
  ASSERT_TRUE(unit);
  EXPECT_TRUE(unit->gameObject().activeInHierarchy());
  EXPECT_EQ(unit->gameObject().parent()->parent(), UnitHolder());
  EXPECT_FLOAT_EQ(unit->currentHp, hp);
  EXPECT_FLOAT_EQ(unit->maxHp, maxHp);
  EXPECT_FLOAT_EQ(unit->AttackDamage(), dmg);
  EXPECT_FLOAT_EQ(Record().currentControl, 50);

  // It fights on in the new world and returns what it holds.
  Run(1);
  EXPECT_TRUE(unit->nvAgent->isOnNavMesh());
  unit->currentHp = 0;
  Run(0.7f);
  EXPECT_FLOAT_EQ(Record().currentControl, 62.5f);
}

}  // namespace
}  // namespace game::testing
