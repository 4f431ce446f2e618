// The enemy shots on the shipped world's pool: each flies, strikes the hero
// or an ally ("DMG", with the evasion roll where it has one) and goes back
// to the pool; the slow-down option; the meteor's fall and blast; the storm's
// aim.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/pool/ObjectPooler.h"
#include "core/pool/PoolList.h"
#include "scenes/Scenes.h"
#include "core/record/DataTable.h"
#include "enemies/shots/EnemyShotRules.h"
#include "enemies/shots/EnemyWeaponTornado.h"
#include "enemies/shots/GolemBolt.h"
#include "enemies/shots/SlowBolt.h"
#include "platform/runtime/random.h"
#include "platform/runtime/time.h"
#include "platform/world/collider.h"
#include "platform/world/rigid_body.h"
#include "../hero/hero_fixture.h"
#include "enemies/kinds/EnemyMage.h"
#include "enemies/kinds/GolemMage.h"
#include "enemy_fixture.h"

namespace game::testing {
namespace {

using engine::Vec3;

// An ally (or a stand-in hero) that counts the "DMG" it is sent.
class DmgProbe : public engine::Component {
 public:
  static void Methods(engine::MethodTable& t) { t.Method("DMG", &DmgProbe::DMG); }
  void DMG(float amount) { hits.push_back(amount); }
  float Total() const {
    float sum = 0;
    for (float h : hits) sum += h;
    return sum;
  }
  std::vector<float> hits;
};

class EnemyShotTest : public HeroWorld {
 protected:
  void SetUp() override {
    HeroWorld::SetUp();
    QuietFight({-40, 0, -40});
    data->avoid = 10;
    data->skill5 = 0;
    data->level5 = 0;
  }
  DmgProbe& Probe(Vec3 at, const char* tag = "Summon") {
    engine::GameObject& o = engine_->CreateObject("Probe");
    o.SetTag(tag);
    o.transform.SetPosition(at);
    o.AddComponent<engine::RigidBody>().SetKinematic(true);
    o.AddComponent<engine::Collider>().SetSphere(0.5f);
    return o.AddComponent<DmgProbe>();
  }
  engine::GameObject* Fire(const char* tag, Vec3 at, float damage, float yaw = 0) {
    engine::GameObject* shot = ObjectPooler::SpawnFromPool(tag, at, engine::Quat::Euler(0, yaw, 0));
    if (shot != nullptr && damage > 0) shot->SendMessage("Damage", damage);
    return shot;
  }
  static float Speed(engine::GameObject& shot) { return shot.GetComponent<engine::RigidBody>()->velocity().Length(); }
};

TEST_F(EnemyShotTest, EachShotStrikesAnAllyAndGoesBackToThePool) {
  struct Case {
    const char* tag;
    float sent;
    float dealt;  // per touch
    float life;   // seconds until it is back in the pool, untouched
  };
  // The storm strikes on every physics step of overlap, so it is not here;
  // the laser shot is sent nothing and deals its authored damage.
  const Case cases[] = {{"MageBolt", 7, 7, 1.5f},      {"EnemyPotatoThunder", 7, 7, 1.0f},
                        {"EnemyLaserShot", 0, 20, 2.0f}, {"EnemyNova", 7, 7, 2.0f},
                        {"GolemBolt", 7, 7, 3.0f}};
  float x = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    x += 30;
    // Along +z for the flyers; the meteor falls where it was spawned when
    // its x is the hero's, so it is put right above the probe.
    const bool meteor = std::string(c.tag) == "GolemBolt";
    hero->transform.SetPosition({x, 0, -25});
    DmgProbe& ally = Probe(meteor ? Vec3{x, 0.5f, -20} : Vec3{x, 1, 3});
    engine::Random::ScriptInts({50});  // an evasion roll, where there is one, lands
    ASSERT_NE(Fire(c.tag, meteor ? Vec3{x, 15, -20} : Vec3{x, 1, 0}, c.sent), nullptr);
    EXPECT_EQ(InUse(c.tag), 1);
    Run(c.life + 0.2f);
    EXPECT_EQ(ally.hits, std::vector<float>{c.dealt});
    EXPECT_EQ(InUse(c.tag), 0) << "back in the pool";
    ally.gameObject().SetActive(false);
  }
}

TEST_F(EnemyShotTest, MageBoltHitsTheHeroEndsThereAndAnEvadedOneFliesOn) {
  hero->transform.SetPosition({0, 0, 3});
  const float hp = data->currentHp = data->maxHp;
  // Bolt's roll 50 lands; the hero's own myth and evasion rolls miss.
  engine::Random::ScriptInts({50, 99, 99});
  Fire("MageBolt", {0, 1, 0}, 12);
  Run(0.5f);
  EXPECT_FLOAT_EQ(data->currentHp, hp - 12);
  EXPECT_EQ(InUse("MageBolt"), 0) << "a landed hit ends the bolt";

  DmgProbe& ally = Probe({10, 1, 3});
  engine::Random::ScriptInts({10});  // avoid 10 is not less than 10: evaded
  engine::GameObject* bolt = Fire("MageBolt", {10, 1, 0}, 12);
  Run(0.5f);
  EXPECT_TRUE(ally.hits.empty());
  EXPECT_TRUE(bolt->activeSelf()) << "an evaded bolt flies on";
  EXPECT_GT(bolt->transform.position().z, 3.5f);
}

TEST_F(EnemyShotTest, EvasionRollLandsOnlyAboveTheHerosEvasion) {
  struct Case {
    float avoid;
    int draw;
    bool lands;
  };
  const Case cases[] = {{10, 10, false}, {10, 11, true}, {10, 99, true}, {10.1f, 10, false},
                        {99, 99, false}, {150, 99, false}, {0, 0, false}, {0, 1, true}};
  for (const Case& c : cases) {
    data->avoid = c.avoid;
    engine::Random::ScriptInts({c.draw});
    EXPECT_EQ(enemy_shots::EvasionLands(), c.lands) << "avoid " << c.avoid << " draw " << c.draw;
  }
  // Drawn for real: with avoid 10, 89 of every 100 land.
  engine::Random::ClearScript();
  engine::Random::Seed(3);
  data->avoid = 10;
  int landed = 0;
  for (int i = 0; i < 10000; ++i) landed += enemy_shots::EvasionLands() ? 1 : 0;
  EXPECT_NEAR(landed / 10000.0, 0.89, 0.015);
}

TEST_F(EnemyShotTest, SlowDownOptionSlowsTheLaunchOnlyWithOptionTwo) {
  struct Case {
    int skill5;
    float level5;
    float bolt;
  };
  const Case cases[] = {{0, 5, 10}, {1, 5, 10}, {2, 5, 5}, {2, 0, 10}, {2, 12, 0}};
  for (const Case& c : cases) {
    data->skill5 = c.skill5;
    data->level5 = c.level5;
    engine::GameObject* bolt = Fire("MageBolt", {0, 1, -30}, 1);
    EXPECT_NEAR(Speed(*bolt), c.bolt, 1e-3f) << "skill5 " << c.skill5 << " level5 " << c.level5;
    bolt->SetActive(false);
  }
  // The storm starts slowed and is re-aimed at its full 5.
  data->skill5 = 2;
  data->level5 = 5;
  targeting->PlayerListInRoom.clear();
  hero->transform.SetPosition({8, 0, 0});
  engine::GameObject* storm = Fire("EnemyStorm", {0, 1, 0}, 10);
  EXPECT_NEAR(Speed(*storm), 2.5f, 1e-3f);
  Run(0.55f);
  EXPECT_NEAR(Speed(*storm), 5, 1e-3f);
}

TEST_F(EnemyShotTest, GolemBoltFallsOntoTheHeroAndBlastsWithoutDamage) {
  // Beside the hero, so it lands next to him.
  hero->transform.SetPosition({20, 0, 20});
  engine::GameObject* bolt = Fire("GolemBolt", {25, 15, 26}, 9);
  const float hp = data->currentHp;
  Run(0.45f);
  EXPECT_TRUE(bolt->activeSelf());
  EXPECT_LT(bolt->transform.position().y, 3);
  EXPECT_EQ(InUse("MeteoExp"), 0);
  Run(0.1f);
  EXPECT_FALSE(bolt->activeSelf()) << "the blast at 0.5 s ends it";
  EXPECT_EQ(InUse("MeteoExp"), 1);
  EXPECT_NEAR(bolt->transform.position().x, 20, 1e-3f);
  EXPECT_NEAR(bolt->transform.position().y, 0, 1e-3f);
  EXPECT_FLOAT_EQ(data->currentHp, hp) << "the blast itself deals no damage";
}

TEST_F(EnemyShotTest, SlowedGolemBoltAboveLevelSixBlastsInMidAir) {
  data->skill5 = 2;
  struct Case {
    float level5;
    bool midAir;
  };
  // Fall 0.5 + 0.05 x level5 s against a blast at 0.8 s.
  const Case cases[] = {{4, false}, {6, false}, {8, true}};
  for (const Case& c : cases) {
    data->level5 = c.level5;
    hero->transform.SetPosition({-20, 0, -20});
    engine::GameObject* bolt = Fire("GolemBolt", {-15, 15, -14}, 9);
    Run(0.7f);
    EXPECT_TRUE(bolt->activeSelf()) << "no blast before 0.8 s";
    Run(0.15f);
    EXPECT_FALSE(bolt->activeSelf());
    EXPECT_EQ(bolt->transform.position().y > 0.01f, c.midAir) << "level5 " << c.level5;
  }
}

TEST_F(EnemyShotTest, StormAimsAtTheNearestMemberWithinReachElseFliesStraight) {
  // A plain ally has no second child and is aimed at itself: the near one
  // draws it; a member's second child is where it is aimed at.
  engine::GameObject& bare = engine_->CreateObject("Bare");
  bare.transform.SetPosition({-20, 0, 0});
  engine::GameObject& unit = engine_->CreateObject("Unit");
  engine::GameObject& unitBody = engine_->CreateObject("Body", &unit);
  engine::GameObject& twin = engine_->CreateObject("Twin", &unit);
  unit.transform.SetPosition({10, 0, 0});
  twin.transform.SetPosition({10, 0, 0});
  (void)unitBody;
  targeting->PlayerListInRoom = {&bare, &unit};
  {
    engine::GameObject* first = Fire("EnemyStorm", {-10, 1, 0}, 10);
    Run(0.55f);
    const Vec3 v = first->GetComponent<engine::RigidBody>()->velocity();
    EXPECT_NEAR(v.Length(), 5, 1e-3f);
    EXPECT_LT(v.x, -1) << "the plain ally draws it";
    first->SetActive(false);
  }
  bare.transform.SetPosition({-40, 0, 0});
  // The unit's root stands apart from its second child: the child is aimed at.
  unit.transform.SetPosition({0, 0, -12});
  twin.transform.SetPosition({10, 0, 0});
  engine::GameObject* storm = Fire("EnemyStorm", {0, 1, 0}, 10);
  auto* tornado = storm->GetComponent<EnemyWeaponTornado>();
  EXPECT_FLOAT_EQ(tornado->dmg, 1) << "a tenth of the damage sent";
  const bool phase = tornado->active;
  Run(0.55f);
  const Vec3 v = storm->GetComponent<engine::RigidBody>()->velocity();
  // Re-aimed at full speed toward the unit's second child, in the ground
  // plane: from where the storm is after 0.5 s at 5 along +z.
  EXPECT_NEAR(v.Length(), 5, 1e-3f);
  EXPECT_NEAR(v.y, 0, 1e-3f);
  EXPECT_NEAR(v.z / v.x, -2.5f / 10, 0.03f);
  EXPECT_NE(tornado->active, phase);
  storm->SetActive(false);

  // Everybody farther than 15: it keeps its launch course to the end.
  unit.transform.SetPosition({40, 0, 0});
  storm = Fire("EnemyStorm", {0, 1, 0}, 10);
  Run(2.0f);
  const Vec3 straight = storm->GetComponent<engine::RigidBody>()->velocity();
  EXPECT_NEAR(straight.x, 0, 1e-3f);
  EXPECT_NEAR(straight.z, 5, 1e-3f);
  Run(4.2f);
  EXPECT_EQ(InUse("EnemyStorm"), 0);
}

TEST_F(EnemyShotTest, StormStrikesTheHeroEveryStepAndAnAllyOnlyWhileActive) {
  targeting->PlayerListInRoom.clear();
  DmgProbe& ally = Probe({30, 1, 30});
  DmgProbe& stand = Probe({30.2f, 1, 30}, "Player");
  hero->transform.SetPosition({-40, 0, -40});
  engine::GameObject* storm = Fire("EnemyStorm", {30, 1, 30}, 10);
  auto* tornado = storm->GetComponent<EnemyWeaponTornado>();
  storm->GetComponent<engine::RigidBody>()->SetVelocity({});
  tornado->StopAllRoutines();
  tornado->active = false;
  Frames(5);
  const size_t before = stand.hits.size();
  Frames(30);
  // One a physics step, at the physics rate.
  EXPECT_NEAR(static_cast<float>(stand.hits.size() - before), 30 * kFrame / engine::Time::fixedDeltaTime(), 1.01f);
  EXPECT_TRUE(ally.hits.empty());
  tornado->active = true;
  Frames(5);
  EXPECT_GE(ally.hits.size(), 4u);
  EXPECT_FLOAT_EQ(ally.hits.front(), 1);
}

TEST_F(EnemyShotTest, NovaFanStrikesABodyOnceForEveryShotThatPasses) {
  DmgProbe& ally = Probe({-30, 1, 30});
  for (int i = 0; i < 8; ++i) Fire("EnemyNova", {-30, 1, 30}, 3, 45.0f * i);
  Run(0.3f);
  EXPECT_EQ(ally.hits.size(), 8u);
  EXPECT_EQ(InUse("poisionEff"), 8);
  Run(2.0f);
  EXPECT_EQ(ally.hits.size(), 8u) << "once per entry";
  EXPECT_EQ(InUse("EnemyNova"), 0);
}

TEST(EnemyShotTemplates, LaserShotRowMustAuthorItsDamage) {
  RegisterSubsystems();
  engine::Engine e;
  const std::string head = "tag\ttemplate\tsize\tlifetime\tvalue\n";
  for (const char* value : {"-", "0", "abc"}) {
    const DataTable table = DataTable::Parse(head + "EnemyLaserShot\tEnemyLaserShot\t1\t-\t" + value + "\n", "pools.tsv");
    try {
      PoolList::Build(e, table);
      ADD_FAILURE() << "value " << value << " accepted";
    } catch (const DataTableError& error) {
      EXPECT_NE(std::string(error.what()).find("pools.tsv:2"), std::string::npos) << error.what();
    }
  }
}

// The shipped mages' shots reach the hero through the real pool.
class ShootersTest : public EnemyWorldTest {
 protected:
  // The lowest hit points the hero had while the enemy fought for `seconds`.
  float LowestHp(float seconds) {
    float lowest = player->currentHp;
    for (float t = 0; t < seconds; t += 0.1f) {
      Run(0.1f);
      lowest = std::min(lowest, player->currentHp);
    }
    return lowest;
  }
};

TEST_F(ShootersTest, MageAndMageGolemShotsHurtTheHeroAndReturnToThePool) {
  HeroAt({0, 0, 0});
  player->currentHp = player->maxHp;
  Place<EnemyMage>(EnemyClass::EnemyMage, 1, {0, 0, 4});
  EXPECT_LT(LowestHp(6), player->maxHp);
  for (engine::GameObject* bolt : ObjectPooler::GetAllPools("MageBolt")) ASSERT_NE(bolt->GetComponent<SlowBolt>(), nullptr);
  targeting->MonsterList.clear();
  room->transform.GetChild(3)->gameObject().SetActive(false);
  Run(2);
  int flying = 0;
  for (engine::GameObject* bolt : ObjectPooler::GetAllPools("MageBolt")) flying += bolt->activeSelf() ? 1 : 0;
  EXPECT_EQ(flying, 0);

  player->currentHp = player->maxHp;
  room->transform.GetChild(3)->gameObject().SetActive(true);
  for (engine::GameObject* child : room->transform.GetChild(3)->gameObject().children()) child->SetActive(false);
  Place<GolemMage>(EnemyClass::GolemMage, 1, {0, 0, 4});
  EXPECT_LT(LowestHp(8), player->maxHp);
}

}  // namespace
}  // namespace game::testing
