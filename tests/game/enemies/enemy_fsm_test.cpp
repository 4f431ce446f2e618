// The enemy state machines in the game world: target search, chase, strike,
// stun and the post-attack wait.
#include <cmath>

#include "core/pool/ObjectPooler.h"
#include "enemies/kinds/EnemyDuck.h"
#include "enemies/kinds/EnemyMage.h"
#include "enemy_fixture.h"
#include "platform/world/nav_agent.h"

namespace game::testing {
namespace {

using FsmTest = EnemyWorldTest;

TEST_F(FsmTest, TargetSearchTakesTheNearestEarlierOnTiesAndReachIsInclusive) {
  EnemyDuck& duck = Place<EnemyDuck>(EnemyClass::EnemyDuck, 0, {0, 0, 0});
  Run(0.1f);
  engine::GameObject& ally = engine_->CreateObject("Ally");
  struct Case {
    engine::Vec3 hero, ally;
    int target;
    bool inReach;
  };
  const Case cases[] = {
      {{3, 0, 0}, {-3, 0, 0}, 0, false},  // a tie keeps the earlier member
      {{5, 0, 0}, {0, 0, 2}, 1, true},    // exactly attackRange (2) is in reach
      {{150, 0, 0}, {0, 0, 120}, 0, false},  // nobody within 100: member 0
  };
  for (const Case& c : cases) {
    duck.transform().SetPosition({0, 0, 0});
    HeroAt(c.hero);
    ally.transform.SetPosition(c.ally);
    targeting->PlayerListInRoom.emplace_back(&ally);
    EXPECT_EQ(duck.CanAtkStateFun(), c.inReach);
    EXPECT_EQ(duck.TargetIndex, c.target);
    EXPECT_EQ(duck.TargetDist, FsmBase::kSearchBound);
  }
  // An empty registry answers "no target" and leaves the enemy out of sight.
  targeting->PlayerListInRoom.clear();
  EXPECT_FALSE(duck.CanAtkStateFun());
  EXPECT_EQ(duck.Target(), nullptr);
  EXPECT_GT(duck.distance, FsmBase::kSightRange);
}

TEST_F(FsmTest, EnemyStandsWhileEveryTargetIsBeyondSightThenChases) {
  HeroAt({10, 0, 20});
  EnemyDuck& duck = Place<EnemyDuck>(EnemyClass::EnemyDuck, 0, {-10, 0, -18});
  Run(1.0f);
  const engine::Vec3 start = duck.transform().position();
  EXPECT_GT(duck.distance, FsmBase::kSightRange);
  EXPECT_TRUE(duck.nvAgent->isStopped);
  Run(1.0f);
  EXPECT_LT(engine::Vec3::Distance(duck.transform().position(), start), 0.01f);
  HeroAt({-4, 0, -8});
  Run(1.0f);
  EXPECT_GT(engine::Vec3::Distance(duck.transform().position(), start), 1.0f);
}

TEST_F(FsmTest, MeleeEnemyStrikesTheHeroAndStrikesAgainAfterAStun) {
  HeroAt({0, 0, 0});
  EnemyDuck& duck = Place<EnemyDuck>(EnemyClass::EnemyDuck, 0, {1.5f, 0, 0});
  const float hp = player->currentHp;
  Run(3.0f);
  EXPECT_LT(player->currentHp, hp);
  // Stunned: the knock-down (3 s) ends the hitbox routine; it comes back.
  duck.Stun();
  Run(6.0f);
  EXPECT_FALSE(duck.stun);
  const float before = player->currentHp;
  duck.transform().SetPosition(hero->transform.position() + engine::Vec3{1.5f, 0, 0});
  Run(6.0f);
  EXPECT_LT(player->currentHp, before);
}

TEST_F(FsmTest, PostAttackWaitTakesTheFourthSlotSlowdown) {
  EXPECT_FLOAT_EQ(EnemyMeleeFSM::PostAttackWait(2, 2, 4), 2.4f);
  EXPECT_FLOAT_EQ(EnemyMeleeFSM::PostAttackWait(2, 1, 4), 2.0f);
  player->skill4 = 2;
  player->level4 = 4;
  HeroAt({0, 0, 0});
  EnemyDuck& duck = Place<EnemyDuck>(EnemyClass::EnemyDuck, 0, {8, 0, 0});
  Run(0.1f);
  EXPECT_FLOAT_EQ(duck.Delay5.seconds, 2.4f);
  EXPECT_FLOAT_EQ(duck.rearmWait.seconds, 2.0f);
}

// A ranged enemy whose chase brings the hero into reach halts where it is,
// faces him and shoots a second later.
TEST_F(FsmTest, ARangedEnemyThatComesInReachHaltsAndShootsOneSecondLater) {
  HeroAt({0, 0, 0});
  EnemyMage& mage = Place<EnemyMage>(EnemyClass::EnemyMage, 1, {0, 0, 4});
  auto shots = [] {
    int n = 0;
    for (engine::GameObject* copy : ObjectPooler::GetAllPools("MageBolt")) n += copy->activeInHierarchy();
    return n;
  };
  for (int i = 0; i < 600 && shots() == 0; ++i) Run(kFrame);  // its first shot, then the cooldown
  ASSERT_GT(shots(), 0);
  Run(0.5f);
  const int before = shots();
  mage.canAtk = false;
  mage.currentState = FSMState::Move;  // the chase step, the hero in reach
  Run(0.2f);
  EXPECT_TRUE(mage.nvAgent->isStopped) << "halted in reach";
  Run(0.7f);
  EXPECT_EQ(shots(), before) << "no shot before the second is up";
  Run(0.3f);
  EXPECT_EQ(shots(), before + 1);
}

TEST_F(FsmTest, StunDuringThePostAttackWaitWaitsForItAndRangedEnemyRisesIntoIdle) {
  HeroAt({0, 0, 0});
  EnemyDuck& duck = Place<EnemyDuck>(EnemyClass::EnemyDuck, 0, {1.5f, 0, 0});
  EnemyMage& mage = Place<EnemyMage>(EnemyClass::EnemyMage, 1, {0, 0, 4});
  // Run until the melee enemy is in its post-attack wait.
  for (int i = 0; i < 600 && duck.currentState != FSMState::Attack; ++i) Run(kFrame);
  ASSERT_EQ(duck.currentState, FSMState::Attack);
  Run(0.1f);
  duck.Stun();
  mage.Stun();
  Run(0.5f);
  // Still in the wait: the knock-down has not begun.
  EXPECT_EQ(duck.currentState, FSMState::Attack);
  EXPECT_FALSE(duck.nvAgent->isStopped);
  // The ranged enemy is down once its step has ended, and will rise into Idle.
  Run(1.0f);
  EXPECT_TRUE(mage.stun);
  EXPECT_EQ(mage.currentState, FSMState::Idle);
  EXPECT_TRUE(mage.nvAgent->isStopped);
  EXPECT_TRUE(mage.nvAgent->pushedWhenStopped) << "a knocked-down enemy is shoved as before";
  Run(6.0f);
  EXPECT_FALSE(duck.stun);
  EXPECT_FALSE(mage.stun);
}

}  // namespace
}  // namespace game::testing
