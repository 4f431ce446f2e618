// Enemies in the shipped world: the areas' rooms get their monsters from the
// enemy templates; they sleep until the hero has been in the room for 1 s,
// then chase and strike him, and die into kills and bodies to raise.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "game/campaign/campaign_fixture.h"
#include "enemies/EnemyTemplate.h"
#include "enemies/bars/HpBar.h"
#include "enemies/kinds/EnemyDuck.h"
#include "core/PhysicsLayers.h"
#include "platform/world/collider.h"
#include "platform/world/rigid_body.h"

namespace game::testing {
namespace {

using EnemiesInWorldTest = CampaignTest;

// Notes every object whose collider it meets.
struct Toucher : engine::Component {
  std::vector<const engine::GameObject*> met;
  void OnTriggerEnter(engine::Collider& other) override { met.push_back(&other.gameObject()); }
  bool Met(const engine::GameObject& o) const { return std::find(met.begin(), met.end(), &o) != met.end(); }
};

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

// A body lying to be raised takes part in no contact, whatever lies on it:
// the hero, his shots, the units, the live enemies and their attacks. A live
// enemy in the same place is met by every layer that touches the enemies.
TEST_F(EnemiesInWorldTest, ABodyLyingToBeRaisedTouchesNothing) {
  StartWorld();
  engine::GameObject& group = *Room(0, 0).children()[3];
  Choose(0);
  Map().Go(0);
  Run(1.5f);
  ASSERT_GE(group.children().size(), 2u);
  EnemyDuck* duck = group.children()[0]->children()[EnemyTemplate::kBody]->GetComponent<EnemyDuck>();
  ASSERT_NE(duck, nullptr);
  Record().currentControl = 100;  // the body stays with its raise offer
  duck->gameObject().GetComponentInChildren<HpBar>()->currentHp = 0;
  Run(0.2f);
  ASSERT_TRUE(duck->dead);
  ASSERT_TRUE(duck->reviveBtn->activeSelf());
  engine::GameObject& corpse = duck->gameObject();
  engine::GameObject& alive = *group.children()[0]->children()[EnemyTemplate::kBody];

  struct Probe {
    int layer;
    bool touchesEnemies;
    Toucher* hooks;
  };
  std::vector<Probe> probes;
  for (auto [layer, touches] : {std::pair{0, true}, std::pair{layers::kHero, true}, std::pair{layers::kUnit, true},
                                std::pair{layers::kEnemy, true}, std::pair{layers::kEnemyAttack, false}}) {
    engine::GameObject& o = engine_->CreateObject("probe " + std::to_string(layer));
    o.SetLayer(layer);
    o.AddComponent<engine::RigidBody>().SetKinematic(true);
    engine::Collider& volume = o.AddComponent<engine::Collider>();
    volume.SetSphere(1.5f);
    volume.SetTrigger(true);
    probes.push_back({layer, touches, &o.AddComponent<Toucher>()});
  }
  auto putProbes = [&](const engine::GameObject& at) {
    for (Probe& p : probes) {
      p.hooks->met.clear();
      p.hooks->transform().SetPosition(at.transform.position());
    }
    Frames(3);
  };
  putProbes(corpse);
  for (const Probe& p : probes) EXPECT_FALSE(p.hooks->Met(corpse)) << "layer " << p.layer;
  putProbes(alive);
  for (const Probe& p : probes) EXPECT_EQ(p.hooks->Met(alive), p.touchesEnemies) << "layer " << p.layer;
}

}  // namespace
}  // namespace game::testing
