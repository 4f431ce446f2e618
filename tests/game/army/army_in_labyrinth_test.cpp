// A raised unit in the labyrinth, through the real world: an enemy of the
// first area dies, is raised with the command it costs, and its twin fights
// beside the hero, takes hits and dies into exactly that command.
#include <algorithm>

#include "game/campaign/campaign_fixture.h"
#include "hero/UnitHolder.h"
#include "hero/PlayerMovement.h"
#include "army/AlliedTwin.h"
#include "army/units/RaisedUnit.h"
#include "enemies/EnemyTemplate.h"
#include "enemies/bars/HpBar.h"
#include "enemies/kinds/EnemyDuck.h"

namespace game::testing {
namespace {

using ArmyInLabyrinthTest = CampaignTest;

TEST_F(ArmyInLabyrinthTest, ARaisedEnemyFightsBesideTheHeroAndDiesIntoItsCharge) {
  StartWorld();
  engine::GameObject& group = *Room(0, 0).children()[3];
  Choose(0);
  Map().Go(0);
  Run(1.5f);
  EnemyDuck* duck = group.children()[0]->children()[EnemyTemplate::kBody]->GetComponent<EnemyDuck>();
  ASSERT_NE(duck, nullptr);
  engine::GameObject* root = duck->gameObject().parent();
  engine::Ref<engine::GameObject> rootRef = root;
  Record().currentControl = 100;
  Record().monGrade[0] = 1;  // costs three times the value
  duck->gameObject().GetComponentInChildren<HpBar>()->currentHp = 0;
  Run(0.2f);
  duck->Revive();
  const float charged = 100 - Record().currentControl;
  EXPECT_FLOAT_EQ(charged, 30);
  Run(1.2f);

  engine::GameObject& twin = *root->children()[EnemyTemplate::kTwin];
  RaisedUnit* unit = UnitOf(twin);
  ASSERT_NE(unit, nullptr);
  ASSERT_TRUE(twin.activeInHierarchy());
  EXPECT_EQ(root->parent(), UnitHolder());
  EXPECT_FLOAT_EQ(unit->chargedControl, charged);

  // The room's other enemy: the unit strikes the hero's target, which strikes back.
  std::vector<HpBar*> bars;
  float before = 0;
  for (engine::GameObject* enemy : group.children()) {
    if (HpBar* bar = enemy->GetComponentInChildren<HpBar>()) {
      bars.push_back(bar);
      before += bar->currentHp;
    }
  }
  ASSERT_FALSE(bars.empty());
  Run(1.5f);  // past the bonus step
  unit->SetAttackDamage(1);  // the enemy lives long enough to strike back
  const float hp = unit->currentHp;
  Registry().idxAtk = 0;
  // The hero keeps out of it: the enemy picks its nearest victim, and the
  // unit is the one whose hits are counted here.
  Registry().RemovePlayer(&PlayerMovement::Instance().gameObject());
  Run(6);
  float after = 0;
  for (HpBar* bar : bars) after += bar->currentHp;
  EXPECT_LT(after, before);
  // The room listed it as an ally.
  const auto& allies = Registry().PlayerListInRoom;
  EXPECT_TRUE(std::any_of(allies.begin(), allies.end(), [&](const auto& a) { return a.get() == &twin; }));
  EXPECT_LT(unit->currentHp, hp);

  // A grade bought meanwhile changes nothing of what comes back.
  Record().monGrade[0] = 4;
  const float control = Record().currentControl;
  unit->currentHp = 0;
  Run(0.7f);
  EXPECT_FLOAT_EQ(Record().currentControl, control + charged);
  Run(2.1f);
  EXPECT_FALSE(rootRef);
}

}  // namespace
}  // namespace game::testing
