// Enemies in the shipped world: the areas' rooms get their monsters from the
// enemy templates; they sleep until the hero has been in the room for 1 s,
// then chase and strike him, and die into kills and bodies to raise.
#include "game/campaign/campaign_fixture.h"
#include "enemies/EnemyTemplate.h"
#include "enemies/bars/HpBar.h"
#include "enemies/kinds/EnemyDuck.h"

namespace game::testing {
namespace {

using EnemiesInWorldTest = CampaignTest;

TEST_F(EnemiesInWorldTest, RoomMonstersWakeAfterTheHeroEntersChaseHimAndDie) {
  StartWorld();
  engine::GameObject& group = *Room(0, 0).children()[3];
  ASSERT_EQ(group.name(), "Monsters");
  ASSERT_FALSE(group.children().empty());
  for (engine::GameObject* root : group.children()) {
    EXPECT_NO_THROW(EnemyTemplate::Check(*root));
    EXPECT_FALSE(root->activeSelf());
  }
  Choose(0);
  Map().Go(0);
  Run(0.5f);
  for (engine::GameObject* root : group.children()) EXPECT_FALSE(root->activeSelf());
  Run(1.0f);
  ASSERT_TRUE(Condition(0, 0).playerInThisRoom);
  const size_t count = group.children().size();
  for (engine::GameObject* root : group.children()) EXPECT_TRUE(root->activeSelf());
  EXPECT_EQ(Registry().MonsterList.size(), count);

  const float hp = Record().currentHp;
  Run(8.0f);
  EXPECT_LT(Record().currentHp, hp);

  EnemyDuck* duck = group.children()[0]->children()[EnemyTemplate::kBody]->GetComponent<EnemyDuck>();
  ASSERT_NE(duck, nullptr);
  Record().currentControl = 100;
  duck->gameObject().GetComponentInChildren<HpBar>()->currentHp = 0;
  Run(0.2f);
  EXPECT_TRUE(duck->dead);
  EXPECT_EQ(group.children().size(), count - 1);
  EXPECT_EQ(Registry().MonsterList.size(), count - 1);
  EXPECT_EQ(Map().killedCnt[0], 1);
  duck->Revive();
  Run(1.2f);
  engine::GameObject* twin = duck->gameObject().parent()->children()[EnemyTemplate::kTwin];
  EXPECT_TRUE(twin->activeInHierarchy());
  EXPECT_TRUE(twin->CompareTag("Summon"));
}

}  // namespace
}  // namespace game::testing
