// The enemy kinds: hit points, critical hits, command costs, experience,
// drops, death and raising, the ice proc.
#include <cmath>

#include "state/GameState.h"
#include "campaign/map/MapScore.h"
#include "core/hud/DmgText.h"
#include "core/pool/ObjectPooler.h"
#include "enemies/EnemyTemplate.h"
#include "enemies/bars/HpBar.h"
#include "enemies/kinds/EnemyBeginner.h"
#include "enemies/kinds/EnemyDuck.h"
#include "platform/world/nav_agent.h"
#include "state/SaveStore.h"
#include "hero/MeleeDmg.h"
#include "enemies/kinds/EnemyDuckBoss.h"
#include "enemies/kinds/EnemyGolem.h"
#include "enemies/kinds/KindRules.h"
#include "enemy_fixture.h"
#include "platform/runtime/random.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_find.h"

namespace game::testing {
namespace {

TEST(KindRulesTest, HitPointsByAreaAndDifficulty) {
  EXPECT_FLOAT_EQ(HpBar::MaxHpFor(45, 0, 1), 45);
  EXPECT_NEAR(HpBar::MaxHpFor(45, 10, 10), 2355.225f, 0.01f);
  EXPECT_NEAR(HpBar::MaxHpFor(500, 9, 1), 2217.726f, 0.01f);
}

TEST(KindRulesTest, CommandCostByArea) {
  const std::pair<int, float> cases[] = {{0, 10}, {1, 10}, {2, 11}, {3, 12}, {4, 11}, {5, 14}, {8, 17}, {44, 156.58f}};
  for (const auto& [stage, cost] : cases) EXPECT_NEAR(KindRules::ReqCon(stage), cost, 0.01f) << stage;
  // A boss area uses the grade of the previous area's kind.
  EXPECT_EQ(KindRules::GradeIndex(4), 3);
  EXPECT_EQ(KindRules::GradeIndex(3), 3);
  EXPECT_FLOAT_EQ(KindRules::RaiseCost(10, 1, KindRules::Discount(0)), 30);
}

TEST(KindRulesTest, ExperienceOfAKill) {
  // hard 1, level 3, the potion running
  EXPECT_FLOAT_EQ(KindRules::RaisableExp(3, 1, 1, 1), 2);
  EXPECT_FLOAT_EQ(KindRules::RaisableExp(3, 5, 1, 1), 2);  // level not above the area
  EXPECT_FLOAT_EQ(KindRules::RaisableExp(20, 3, 10, 0), 4);
  EXPECT_FLOAT_EQ(KindRules::RaisableExp(20, 3, 2, 0), 0);  // no such difficulty
  EXPECT_FLOAT_EQ(KindRules::BossExp(20, 10, 1, 0), 1);     // 0.5 x 20 is not above 10
  EXPECT_FLOAT_EQ(KindRules::BossExp(21, 10, 1, 0), 0.5f / 21);
}

TEST(KindRulesTest, FieldItemChanceCountsTheWholeNumbersBelowTheThreshold) {
  const std::pair<int, int> cases[] = {{0, 2}, {1, 3}, {44, 11}};
  for (const auto& [stage, percent] : cases) {
    int hits = 0;
    for (int r = 0; r < 100; ++r) hits += KindRules::FieldItemThreshold(stage, 0) > static_cast<float>(r);
    EXPECT_EQ(hits, percent) << stage;
  }
}

class KindTest : public EnemyWorldTest {
 protected:
  // The active copies of `tag` showing `text`.
  int Shown(const char* tag, const std::string& text) {
    int count = 0;
    for (engine::GameObject* copy : ObjectPooler::GetAllPools(tag)) {
      const engine::Text* label = copy->GetComponentInChildren<engine::Text>(true);
      count += copy->activeInHierarchy() && label && label->text == text;
    }
    return count;
  }
  HpBar& BarOf(FsmBase& enemy) { return *enemy.gameObject().GetComponentInChildren<HpBar>(true); }
};

TEST_F(KindTest, CriticalHitsAddTheCriticalPowerAndShowTheCriticalNumber) {
  HeroAt({0, 0, -15});
  EnemyDuck& duck = Place<EnemyDuck>(EnemyClass::EnemyDuck, 0, {0, 0, 10});
  Run(0.1f);
  HpBar& bar = BarOf(duck);
  ASSERT_FLOAT_EQ(bar.maxHp, 45);
  bar.currentHp = 1000;
  player->critical = 100;
  player->criticalPower = 90;
  bar.Dmg(100, static_cast<float>(DamageTextStyle::Ally));
  EXPECT_FLOAT_EQ(bar.currentHp, 810);
  EXPECT_EQ(Shown("DmgTxtCri", "-190"), 1);  // critical style, not the ally's yellow
  engine::Random::ScriptFloats({1.0f});  // a draw of exactly 1 is never critical
  bar.Dmg(100, static_cast<float>(DamageTextStyle::Ally));
  EXPECT_FLOAT_EQ(bar.currentHp, 710);
  EXPECT_EQ(Shown("DmgTxt", "<color=yellow>-100</color>"), 1);
  // Bullets take the artifact bonus before the bar.
  player->critical = 0;
  State().artifacts.artifact1[17] = 50;
  duck.DamageSet(DamageSetArgs::Hero(100));
  EXPECT_FLOAT_EQ(bar.currentHp, 605);
}

TEST_F(KindTest, SecondFreezeDoesNothing) {
  HeroAt({0, 0, -15});
  EnemyDuck& duck = Place<EnemyDuck>(EnemyClass::EnemyDuck, 0, {0, 0, 10});
  Run(0.1f);
  duck.attackCoolTime = 2;
  duck.Freeze(2);
  EXPECT_FLOAT_EQ(duck.attackCoolTime, 2.4f);
  duck.Freeze(2);
  EXPECT_FLOAT_EQ(duck.attackCoolTime, 2.4f);
}

TEST_F(KindTest, DeadEnemyCountsLeavesTheRoomAndRisesForExactlyItsCost) {
  HeroAt({0, 0, -15});
  EnemyDuck& duck = Place<EnemyDuck>(EnemyClass::EnemyDuck, 0, {0, 0, 10});
  Run(0.2f);
  engine::GameObject* root = duck.gameObject().parent();
  targeting->idxAtk = 0;
  player->currentControl = 10;  // area 0 costs exactly 10
  const int kills = player->monsterKill;
  // Heal on kill (second slot option 3) and the raisable kinds' experience.
  player->skill2 = 3;
  player->level2 = 10;
  player->currentHp = 100;
  const float exp = player->PlayerCurrentExp;
  engine::Random::ScriptInts({50, 50});  // no drops
  BarOf(duck).currentHp = 0;
  Run(0.2f);
  EXPECT_TRUE(duck.dead);
  EXPECT_EQ(duck.gameObject().tag(), "Untagged");
  // The body lies where it fell: the living walk round it, none shoves it.
  EXPECT_TRUE(duck.nvAgent->isStopped);
  EXPECT_FALSE(duck.nvAgent->pushedWhenStopped);
  EXPECT_TRUE(targeting->MonsterList.empty());
  EXPECT_EQ(targeting->idxAtk, -1);
  EXPECT_EQ(player->monsterKill, kills + 1);
  EXPECT_EQ(MapScore::Instance().killedCnt[0], 1);
  EXPECT_NEAR(player->currentHp, 100 + 0.1f * player->maxHp, 0.01f);
  EXPECT_GT(player->PlayerCurrentExp, exp);
  EXPECT_TRUE(duck.reviveBtn->activeSelf());
  EXPECT_EQ(root->parent()->name(), "Summon");
  EXPECT_EQ(room->children()[3]->children().size(), 0u);

  duck.Revive();
  EXPECT_FLOAT_EQ(player->currentControl, 0);
  EXPECT_TRUE(duck.revive);
  EXPECT_TRUE(EnemyTemplate::RaiseEffect(*root)->activeSelf());
  Run(1.1f);
  EXPECT_FALSE(duck.gameObject().activeSelf());
  EXPECT_TRUE(EnemyTemplate::Twin(*root)->activeSelf());
  EXPECT_FALSE(EnemyTemplate::RaiseEffect(*root)->activeSelf());
  duck.Revive();  // a second press raises nothing more
  EXPECT_FLOAT_EQ(player->currentControl, 0);
}

// A body that waits for its raise is no enemy any more: the hero's shot
// passes through it to the enemy behind, where it bounced off before.
TEST_F(KindTest, ABodyWaitingToBeRaisedLetsTheHerosShotThrough) {
  HeroAt({-20, 0, -20});
  EnemyDuck& fallen = Place<EnemyDuck>(EnemyClass::EnemyDuck, 0, {0, 0, 0});
  EnemyDuck& behind = Place<EnemyDuck>(EnemyClass::EnemyDuck, 0, {0, 0, 4});
  Run(0.2f);
  player->currentControl = 100;  // the body stays with its raise offer
  engine::Random::ScriptInts({50, 50});  // no drops
  BarOf(fallen).currentHp = 0;
  Run(0.2f);
  ASSERT_TRUE(fallen.dead);
  ASSERT_TRUE(fallen.reviveBtn->activeSelf());
  const float hp = BarOf(behind).currentHp;
  fallen.gameObject().transform.SetPosition({0, 0, 0});
  behind.gameObject().transform.SetPosition({0, 0, 4});
  ObjectPooler::SpawnFromPool("Potato", {0, 1, -4}, engine::Quat::Identity());
  Run(1.0f);
  EXPECT_LT(BarOf(behind).currentHp, hp) << "the shot reached the enemy behind the body";
}

TEST_F(KindTest, RaiseAboveTheCommandIsRefusedAndTheBodyRemoved) {
  HeroAt({0, 0, -15});
  EnemyDuck& duck = Place<EnemyDuck>(EnemyClass::EnemyDuck, 0, {0, 0, 10});
  Run(0.2f);
  engine::Ref<engine::GameObject> root = duck.gameObject().parent();
  player->currentControl = 20;
  player->monGrade[0] = 1;  // offered (20 >= 10), but the raise costs 30
  BarOf(duck).currentHp = -5;
  Run(0.2f);
  ASSERT_TRUE(duck.reviveBtn->activeSelf());
  duck.Revive();
  EXPECT_FLOAT_EQ(player->currentControl, 20);
  Run(0.1f);
  EXPECT_FALSE(root);
}

TEST_F(KindTest, ShortOfCommandAtDeathTheBodyGoesAfterTwoSeconds) {
  HeroAt({0, 0, -15});
  EnemyDuck& duck = Place<EnemyDuck>(EnemyClass::EnemyDuck, 0, {0, 0, 10});
  Run(0.2f);
  engine::Ref<engine::GameObject> root = duck.gameObject().parent();
  player->currentControl = 9;
  BarOf(duck).currentHp = 0;
  Run(0.2f);
  EXPECT_TRUE(duck.dead);
  EXPECT_FALSE(duck.reviveBtn->activeSelf());
  Run(1.5f);
  EXPECT_TRUE(root);
  Run(0.5f);
  EXPECT_FALSE(root);
}

TEST_F(KindTest, BossTierDeathDropsAndVanishesAtOnce) {
  HeroAt({0, 0, -15});
  // Past the gold shops' first stocking, whose rolls would take the scripted draws.
  Run(2.0f);
  EnemyDuckBoss& boss = Place<EnemyDuckBoss>(EnemyClass::EnemyDuckBoss, 4, {0, 0, 10});
  Run(0.2f);
  engine::Ref<engine::GameObject> root = boss.gameObject().parent();
  BarOf(boss).currentHp = 0;
  // The first death test comes 2 s after the start.
  Run(1.0f);
  EXPECT_FALSE(boss.dead);
  engine::Random::ScriptInts({9, 4, 1});  // HP orb, coin, field item (2 % in area 0)
  Run(1.0f);
  // Dead and gone with its whole template (the boss is not read again).
  EXPECT_FALSE(root);
  for (const char* tag : {"HpUp", "CoinUp", "FieldItem"}) {
    int active = 0;
    for (engine::GameObject* copy : ObjectPooler::GetAllPools(tag)) active += copy->activeInHierarchy();
    EXPECT_EQ(active, 1) << tag;
  }
}

// The drop rolls' edges: an orb below 10, a coin below 5, each its own draw.
TEST_F(KindTest, ARaisableKindsDropsFollowTheirRollsEdges) {
  HeroAt({0, 0, -15});
  const struct {
    int orbRoll, coinRoll;
    int orbs, coins;
  } cases[] = {{9, 5, 1, 0}, {10, 4, 0, 1}, {10, 5, 0, 0}};
  auto active = [](const char* tag) {
    int n = 0;
    for (engine::GameObject* copy : ObjectPooler::GetAllPools(tag)) n += copy->activeInHierarchy();
    return n;
  };
  for (const auto& c : cases) {
    const int orbs = active("HpUp"), coins = active("CoinUp");
    EnemyDuck& duck = Place<EnemyDuck>(EnemyClass::EnemyDuck, 0, {0, 0, 10});
    Run(0.2f);
    player->currentControl = 0;  // no raise offer: the body goes
    engine::Random::ScriptInts({c.orbRoll, c.coinRoll});
    BarOf(duck).currentHp = 0;
    Run(0.2f);
    EXPECT_EQ(active("HpUp") - orbs, c.orbs) << c.orbRoll;
    EXPECT_EQ(active("CoinUp") - coins, c.coins) << c.coinRoll;
    Run(2.2f);
  }
}

// The golem tests for its death 2 s after its start and then every 2.1 s.
TEST_F(KindTest, TheGolemFindsItsDeathEveryTwoPointOneSeconds) {
  HeroAt({0, 0, -15});
  EnemyGolem& golem = Place<EnemyGolem>(EnemyClass::EnemyGolem, 2, {0, 0, 10});
  engine::Ref<engine::GameObject> root = golem.gameObject().parent();
  Run(2.2f);  // past the first test
  BarOf(golem).currentHp = 0;
  Run(1.85f);  // 4.05 s: the next test is at 4.1 s
  EXPECT_TRUE(root);
  Run(0.15f);
  EXPECT_FALSE(root);
}

TEST_F(KindTest, HitboxDamageIsSetASecondAfterStartAndSelectTellsTheAllies) {
  HeroAt({0, 0, -15});
  EnemyDuck& duck = Place<EnemyDuck>(EnemyClass::EnemyDuck, 0, {0, 0, 10});
  EnemyDuck& other = Place<EnemyDuck>(EnemyClass::EnemyDuck, 0, {4, 0, 10});
  Run(1.2f);
  EXPECT_FLOAT_EQ(duck.meleeAtkArea->GetComponent<MeleeDmg>()->dmg, 5);
  struct Ally : engine::Component {
    static void Methods(engine::MethodTable& t) { t.Method("startFSM", &Ally::startFSM); }
    void startFSM() { ++told; }
    int told = 0;
  };
  engine::GameObject& unit = engine_->CreateObject("Ally");
  Ally& ally = unit.AddComponent<Ally>();
  targeting->PlayerListInRoom.emplace_back(&unit);
  other.Select();
  EXPECT_EQ(targeting->idxAtk, 1);
  EXPECT_EQ(ally.told, 1);
  bool marked = false;
  for (engine::GameObject* beam : ObjectPooler::GetAllPools("beam")) marked |= beam->parent() == &other.gameObject();
  EXPECT_TRUE(marked);
}

TEST_F(KindTest, EverySecondTutorialRaiseSwitchesAutoMoveOn) {
  HeroAt({0, 0, -15});
  player->currentControl = 30;
  for (int raise = 1; raise <= 4; ++raise) {
    targeting->autoMove = false;
    EnemyBeginner& beginner = Place<EnemyBeginner>(EnemyClass::EnemyBeginner, 0, {0, 0, 10});
    Run(0.2f);
    EXPECT_FLOAT_EQ(beginner.reqCon, 0);
    beginner.gameObject().GetComponentInChildren<HpBar>(true)->currentHp = 0;
    Run(0.2f);
    ASSERT_TRUE(beginner.dead);
    EXPECT_TRUE(beginner.reviveBtn->activeSelf());
    beginner.Revive();
    EXPECT_EQ(targeting->autoMove, raise % 2 == 0) << raise;
    EXPECT_EQ(SaveStore::GetString("beginner", "?"), raise % 2 == 0 ? "0" : "1");
    Run(1.1f);
  }
  EXPECT_FLOAT_EQ(player->currentControl, 10);  // 5 a raise
}

TEST_F(KindTest, TheTargetAndReviveButtonsAnswerTaps) {
  HeroAt({0, 0, -10});
  EnemyDuck& duck = Place<EnemyDuck>(EnemyClass::EnemyDuck, 0, {0, 0, 8});
  Run(0.5f);
  targeting->idxAtk = -1;
  engine::ui::TapAt(*engine_, engine::ui::ScreenPointOf(*duck.atkBtn));
  EXPECT_EQ(targeting->idxAtk, 0);
  player->currentControl = 30;
  BarOf(duck).currentHp = 0;
  Run(0.2f);
  ASSERT_TRUE(duck.reviveBtn->activeInHierarchy());
  engine::ui::TapAt(*engine_, engine::ui::ScreenPointOf(*duck.reviveBtn));
  EXPECT_TRUE(duck.revive);
  EXPECT_FLOAT_EQ(player->currentControl, 20);
}

}  // namespace
}  // namespace game::testing
