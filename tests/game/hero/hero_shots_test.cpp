// The hero's shot: the attack sequence with its spirit procs and weapon
// skills, and the pooled shots delivering their damage by contact.
#include <gtest/gtest.h>

#include <utility>

#include "core/pool/ObjectPooler.h"
#include "hero/projectiles/HeroShot.h"
#include "hero/projectiles/PlayerWeaponAround.h"
#include "hero/projectiles/PlayerWeaponTornado.h"
#include "hero/projectiles/ShotRules.h"
#include "hero_fixture.h"
#include "platform/runtime/log.h"
#include "platform/runtime/random.h"
#include "platform/world/rigid_body.h"

namespace game::testing {
namespace {

using engine::Vec3;

class ShotTest : public HeroWorld {
 protected:
  void SetUp() override {
    HeroWorld::SetUp();
    QuietFight();
    // Current mana and its maximum are both raised, so that no case runs dry unless it sets the
    // mana itself.
    data->currentBullet = data->bullet = 1000;
  }
  // One shot of the attack sequence, run to its end.
  void Shoot(std::initializer_list<int> draws = {}) {
    engine::Random::ScriptInts(draws);
    targeting->Attack();
    Run(1.6f);
  }
  // A spirit of `kind` at `level` in slot `slot` (1 to 4), the rest empty.
  void Spirit(int slot, int kind, int level) {
    // Each slot is one decimal digit of skill7 and level7, slot 1 being the ones. Kind 6 at level
    // 2 in slot 2 gives 60 and 20.
    int pow = 1;
    for (int i = 1; i < slot; ++i) pow *= 10;
    data->skill7 = kind * pow;
    data->level7 = static_cast<float>(level * pow);
    // Both numbers have to be written before this call, which makes the targeting take up the new
    // spirits.
    targeting->elementReset();
  }
  // Copies of `tag` taken from the pool since `before` counted them; a copy
  // out of the pool counts once however long it stays.
  int Taken(const char* tag, int before) const { return InUse(tag) - before; }
};

TEST_F(ShotTest, NoTargetStillFiresTheBaseShotAheadAndSkipsTheMeteor) {
  Spirit(1, 1, 1);
  engine::Random::ScriptInts({0});  // the proc roll fires
  targeting->Attack();
  Run(0.1f);
  EXPECT_EQ(InUse("Potato"), 1);
  // The meteor's pool tag. With nobody to fall on, none may leave the pool even though the roll
  // succeeded.
  EXPECT_EQ(InUse("RevGolemBolt"), 0);
  // Only the shot's own 6: the skipped meteor costs nothing.
  EXPECT_FLOAT_EQ(data->currentBullet, 994);
}

TEST_F(ShotTest, TargetBeyondFifteenIsWalkedToWithoutCostOrCooldown) {
  AddEnemy({0, 0, 25});
  // Points the attack at the first entry of MonsterList, the enemy just added.
  targeting->idxAtk = 0;
  targeting->Attack();
  Run(0.1f);
  EXPECT_TRUE(Walking());
  // An attack that only walks must leave the hero free to shoot as soon as he arrives.
  EXPECT_FALSE(targeting->isAtk);
  EXPECT_FLOAT_EQ(data->currentBullet, 1000);
  EXPECT_EQ(InUse("Potato"), 0);
}

TEST_F(ShotTest, ManaOfExactlySixFiresLessRefusesWithTheSpeechLine) {
  data->language = 1;
  data->currentBullet = 6;
  targeting->Attack();
  Run(0.1f);
  EXPECT_EQ(InUse("Potato"), 1);
  EXPECT_FLOAT_EQ(data->currentBullet, 0);

  // Lets the first shot's cooldown run out and its copy return, so that the second attack can fail
  // for nothing but mana and the count starts from 0.
  Run(1.5f);
  data->currentBullet = 5.9f;
  targeting->Attack();
  Run(0.1f);
  EXPECT_EQ(InUse("Potato"), 0);
  EXPECT_EQ(Speech(), "<color=red>not enough mana</color>");
}

TEST_F(ShotTest, MeteorAtLevelFiveFallsThreeTimesForOneCost) {
  engine::GameObject& enemy = AddEnemy({0, 0, 10});
  targeting->idxAtk = 0;
  Spirit(1, 1, 5);
  engine::Random::ScriptInts({0});
  targeting->Attack();
  Run(0.05f);
  EXPECT_FLOAT_EQ(data->currentBullet, 1000 - 40) << "one cost of 8 x 5 for the three";
  Run(1.5f);
  // The shot's own 6 is not yet taken at 0.05 s when a meteor comes first, but has been by now.
  EXPECT_FLOAT_EQ(data->currentBullet, 1000 - 40 - 6);
  int meteors = 0;
  // Meteors are told from the base shot by their damage: at level 5 it is 1.3 + 1.0 = 2.3 times
  // the hero's, against 1 times for the shot.
  for (const DamageSetArgs& h : EnemyOf(enemy).hits) meteors += h.amount == (1.3f + 0.2f * 5) * data->dmg ? 1 : 0;
  EXPECT_EQ(meteors, 3);

  // The second meteor from level 3, the third only at level 5.
  for (const auto& [level, falls] : {std::pair{2, 1}, std::pair{3, 2}, std::pair{4, 2}}) {
    // The same enemy serves all levels, so its earlier hits have to go before the next count.
    EnemyOf(enemy).hits.clear();
    Spirit(1, 1, level);
    engine::Random::ScriptInts({0});
    targeting->Attack();
    Run(1.6f);
    int n = 0;
    for (const DamageSetArgs& h : EnemyOf(enemy).hits) n += h.amount == (1.3f + 0.2f * level) * data->dmg ? 1 : 0;
    EXPECT_EQ(n, falls) << "level " << level;
  }
}

TEST_F(ShotTest, SpiritProcsSendTheirDamageAndOwnMessages) {
  // Left out of MonsterList, the enemy is no target, so the hero fires straight ahead and does not
  // walk toward it.
  AddEnemy({0, 0, 40}, false);
  struct Case {
    int kind, level;
    const char* tag;
    int copies;
  };
  for (const Case& c : {Case{2, 1, "PoisionNova", 4}, Case{6, 2, "PotatoIce", 1}, Case{7, 3, "PotatoAround", 1},
                        Case{8, 5, "PotatoStorm", 1}, Case{9, 1, "PotatoThunder", 1}, Case{5, 1, "meteoExp2", 1}}) {
    Run(1.6f);
    // Counted after the wait, so copies that returned during it do not spoil the difference.
    const int before = InUse(c.tag);
    const float mana = data->currentBullet;
    // Slot 2 leaves slot 1 at 0, so an empty slot before the filled one must not stop the spirit.
    Spirit(2, c.kind, c.level);
    engine::Random::ScriptInts({0});
    targeting->Attack();
    Run(0.05f);
    EXPECT_EQ(Taken(c.tag, before), c.copies) << c.tag;
    // A spirit costs 8 mana per level on top of the shot's 6: kind 8 at level 5 takes 46 in all.
    EXPECT_FLOAT_EQ(data->currentBullet, mana - 8.0f * static_cast<float>(c.level) - 6) << c.tag;
  }
}

TEST_F(ShotTest, WeaponSkills) {
  struct Case {
    int skill;
    float level;
    const char* tag;
    int extra;   // copies of `tag` the skill adds
    float cost;  // mana of the skill
  };
  // The cost is 5 per level except for skill 5, which takes 6 at level 2. Skill 4 adds three
  // copies at level 2 but none at level 3, though it still costs 15 there.
  for (const Case& c : {Case{1, 5, "Potato", 11, 25}, Case{1, 1, "Potato", 3, 5}, Case{2, 1, "LaserShot", 1, 5},
                        Case{3, 2, "Potato2", 1, 10}, Case{4, 2, "Potato", 3, 10}, Case{4, 3, "Potato", 0, 15},
                        Case{5, 2, "Potato", 0, 6}, Case{7, 1, "Potato2", 1, 5}}) {
    Run(2.5f);
    data->skill = c.skill;
    data->level = c.level;
    const int before = InUse(c.tag);
    const float mana = data->currentBullet;
    engine::Random::ScriptInts({0});
    targeting->Attack();
    Run(0.4f);
    // The base shot comes from the "Potato" pool too, so cases counting that tag expect one more:
    // skill 1 at level 5 gives 1 + 11 = 12.
    const int base = std::string(c.tag) == "Potato" ? 1 : 0;
    EXPECT_EQ(Taken(c.tag, before), base + c.extra) << c.skill << " at " << c.level;
    EXPECT_FLOAT_EQ(data->currentBullet, mana - 6 - c.cost) << c.skill << " at " << c.level;
  }
}

// ---- the shots ----

TEST_F(ShotTest, BasicBulletHitsOnceAndStunsByTheThreshold) {
  data->skill = 5;
  data->level = 5;
  // At level 5 the highest roll that stuns is 500, so the pair tests both sides of the limit.
  for (int roll : {500, 501}) {
    Run(1.6f);
    // A fresh enemy for each roll starts with no hits and no stuns, and is destroyed at the end so
    // that it cannot catch the next bullet.
    engine::GameObject& enemy = AddEnemy({0, 0, 8}, false);
    engine::Random::ScriptInts({roll});
    ObjectPooler::SpawnFromPool("Potato", {0, 1, 1.2f}, engine::Quat::Identity());
    Run(0.5f);
    const TestEnemy& hit = EnemyOf(enemy);
    ASSERT_EQ(hit.hits.size(), 1u);
    EXPECT_FLOAT_EQ(hit.hits[0].amount, data->dmg);
    EXPECT_FLOAT_EQ(hit.hits[0].textStyle, 0);
    EXPECT_EQ(hit.stuns, roll <= 500 ? 1 : 0) << roll;
    EXPECT_EQ(InUse("Potato"), 0) << "it ended on impact";
    engine_->Destroy(&enemy);
  }
}

TEST_F(ShotTest, BulletOnAWallSparksAndDealsNothing) {
  // The town's east wall stands at x 14.
  const int sparks = InUse("RangeHit");
  // A quarter turn points the shot along +x, at the wall six units away.
  ObjectPooler::SpawnFromPool("Potato", {8, 1, 0}, engine::Quat::Euler(0, 90, 0));
  Run(0.5f);
  EXPECT_EQ(InUse("Potato"), 0);
  EXPECT_EQ(InUse("RangeHit"), sparks + 1);
}

TEST_F(ShotTest, IceSendsDamageSetBeforeFreeze) {
  engine::GameObject& enemy = AddEnemy({0, 0, 8}, false);
  engine::GameObject* ice = ObjectPooler::SpawnFromPool("PotatoIce", {0, 1, 1.2f}, engine::Quat::Identity());
  ice->SendMessage("Damage", 77.0f);
  ice->SendMessage("levSet", 3.0f);
  Run(0.5f);
  const TestEnemy& hit = EnemyOf(enemy);
  // The separate lists of hits and freezes cannot show which came first. The shared order list
  // can.
  ASSERT_EQ(hit.order.size(), 2u);
  EXPECT_EQ(hit.order[0], "DamageSet");
  EXPECT_EQ(hit.order[1], "Freeze");
  EXPECT_FLOAT_EQ(hit.hits[0].amount, 77);
  EXPECT_FLOAT_EQ(hit.freezes[0], 3);
}

TEST_F(ShotTest, PiercingShotsHitEachEnemyOncePerEntry) {
  engine::GameObject& a = AddEnemy({0, 0, 6}, false);
  engine::GameObject& b = AddEnemy({0, 0, 11}, false);
  for (const char* tag : {"LaserShot", "PotatoThunder", "PoisionNova"}) {
    EnemyOf(a).hits.clear();
    EnemyOf(b).hits.clear();
    // Puts both bodies back under their roots and at rest, so that a push from the last shot
    // cannot make the next one miss.
    a.transform.GetChild(1)->SetLocalPosition({});
    b.transform.GetChild(1)->SetLocalPosition({});
    a.transform.GetChild(1)->gameObject().GetComponent<engine::RigidBody>()->SetVelocity({});
    b.transform.GetChild(1)->gameObject().GetComponent<engine::RigidBody>()->SetVelocity({});
    engine::GameObject* shot = ObjectPooler::SpawnFromPool(tag, {0, 1, 1.2f}, engine::Quat::Identity());
    shot->SendMessage("Damage", 10.0f);
    Run(2.1f);
    EXPECT_EQ(EnemyOf(a).hits.size(), 1u) << tag;
    // The second enemy stands behind the first, so a hit on it shows that the shot went through. A
    // count of one also rules out repeated damage while passing.
    EXPECT_EQ(EnemyOf(b).hits.size(), 1u) << tag;
  }
}

// What shooters send by name reaches the kinds that answer it: "Damage"
// sets the share a kind keeps, while the kinds that fly with the hero's
// damage leave it unanswered; only the blades and the tornado take "TimeSet".
TEST_F(ShotTest, EachKindAnswersTheNamesItsShootersSend) {
  // Differs from the 100 sent below, so the result shows whether a kind kept its 40 or took a
  // share of the message, such as 12 for the storm and 20 for the blades.
  data->dmg = 40;
  const struct {
    const char* tag;
    bool damage;  // answers "Damage"
    float dmg;    // what it deals after "Damage" 100
    bool timeSet;
  } cases[] = {
      {"Potato", false, 40, false},      {"Potato2", false, 40, false},     {"PotatoIce", true, 100, false},
      {"PotatoThunder", true, 100, false}, {"PotatoStorm", true, 12, true}, {"PotatoAround", true, 20, true},
      {"LaserShot", false, 40, false},   {"PoisionNova", true, 100, false}, {"meteoExp2", true, 100, false},
      {"RevGolemBolt", true, 100, false},
  };
  for (const auto& c : cases) {
    // Spawned behind the hero and turned away, so that it does not fly into anything he faces.
    engine::GameObject* shot = ObjectPooler::SpawnFromPool(c.tag, {0, 1, -6}, engine::Quat::Euler(0, 180, 0));
    ASSERT_NE(shot, nullptr) << c.tag;
    // SendMessage returns whether anything answered the name.
    EXPECT_EQ(shot->SendMessage("Damage", 100.0f), c.damage) << c.tag;
    EXPECT_EQ(shot->SendMessage("TimeSet", 1), c.timeSet) << c.tag;
    EXPECT_FLOAT_EQ(shot->GetComponent<HeroShot>()->dmg, c.dmg) << c.tag;
    // Switching a copy off is what puts it back into its pool's queue.
    shot->SetActive(false);
    EXPECT_TRUE(ObjectPooler::inst->IsQueued(*shot)) << c.tag;
  }
}

TEST_F(ShotTest, StayDamageScalesWithThePhysicsStepsInside) {
  // The blades circle the hero at 3; an enemy standing on the circle is
  // touched for some steps of each turn.
  engine::GameObject& enemy = AddEnemy({0, 0, 3}, false);
  engine::GameObject* blades = ObjectPooler::SpawnFromPool("PotatoAround", hero->transform.position());
  blades->SendMessage("Damage", 100.0f);
  blades->SendMessage("TimeSet", 6);
  Run(1.5f);
  const TestEnemy& hit = EnemyOf(enemy);
  ASSERT_FALSE(hit.hits.empty());
  // The blades keep a fifth of the 100 sent, and each step of contact deals that much.
  for (const DamageSetArgs& h : hit.hits) EXPECT_FLOAT_EQ(h.amount, 20);
  // Kept as a number, because hit refers to the live enemy, whose list goes on growing.
  const size_t early = hit.hits.size();
  Run(1.5f);
  EXPECT_GT(hit.hits.size(), early) << "each turn adds its steps";
  // 1.5 + 1.5 + 3.2 = 6.2 s, just past the 6 s that were set.
  Run(3.2f);
  EXPECT_FALSE(blades->activeSelf()) << "ends after TimeSet";
}

TEST_F(ShotTest, ReusedTornadoAndBladesStartAfresh) {
  engine::GameObject* storm = ObjectPooler::SpawnFromPool("PotatoStorm", {0, 1, 0});
  storm->SendMessage("TimeSet", 1);
  Run(1.5f);  // one turn: it flipped to active, then ended
  ASSERT_FALSE(storm->activeSelf());
  engine::GameObject* again = nullptr;
  // The pool may hand out other copies first, so spawning goes on until the same storm comes
  // round, ten tries at most.
  for (int i = 0; i < 10 && again != storm; ++i) again = ObjectPooler::SpawnFromPool("PotatoStorm", {0, 1, 0});
  ASSERT_EQ(again, storm);
  // The storm ended with this flag set. If it were not cleared on reuse, the next storm would
  // start halfway through its course.
  EXPECT_FALSE(storm->GetComponent<PlayerWeaponTornado>()->active);

  engine::GameObject* blades = ObjectPooler::SpawnFromPool("PotatoAround", {0, 1, 0});
  Run(0.5f);
  EXPECT_GT(blades->GetComponent<PlayerWeaponAround>()->angle, 0);
  blades->SetActive(false);
  blades->SetActive(true);
  EXPECT_FLOAT_EQ(blades->GetComponent<PlayerWeaponAround>()->angle, 0);
}

TEST_F(ShotTest, HomingGoesToTheFirstEnemyWhenNoneIsNearAndStopsWithNone) {
  engine::GameObject& far = AddEnemy({-10, 0, 20});
  AddEnemy({10, 0, 22});
  // It starts out along +x, away from the first entry on the left, so it has to turn to pass.
  engine::GameObject* spirit = ObjectPooler::SpawnFromPool("Potato2", {0, 1, 0}, engine::Quat::Euler(0, 90, 0));
  Run(0.55f);
  const Vec3 v = spirit->GetComponent<engine::RigidBody>()->velocity();
  const Vec3 to = far.transform.position() - spirit->transform.position();
  // Over both lengths this is the sine of the angle to the target, held to 0.01, about 0.6
  // degrees. The sine is also 0 when flying straight away, which the next check rules out.
  EXPECT_LT(v.x * to.z - v.z * to.x, 1e-2 * v.Length() * to.Length()) << "heading for entry 0";
  EXPECT_GT(v.x * to.x + v.z * to.z, 0);

  // A destroyed first entry is passed over: the next living one is aimed at.
  engine::GameObject& near = AddEnemy({-4, 0, 24});
  // AddEnemy appends, so the new enemy is copied to the front and its old entry dropped.
  // Destroying it then leaves a dead entry in first place.
  targeting->MonsterList.insert(targeting->MonsterList.begin(), targeting->MonsterList.back());
  targeting->MonsterList.pop_back();
  engine_->Destroy(&near);
  Frame();
  EXPECT_NEAR(shots::HomingDirection({0, 1, 0}).x, (far.transform.position() - Vec3{0, 1, 0}).Normalized().x, 0.05f);

  targeting->MonsterList.clear();
  engine::GameObject* storm = ObjectPooler::SpawnFromPool("PotatoStorm", {0, 1, 0});
  storm->SendMessage("TimeSet", 3);
  Run(1.05f);
  EXPECT_FLOAT_EQ(storm->GetComponent<engine::RigidBody>()->velocity().Length(), 0);
}

TEST_F(ShotTest, BoltWithoutTargetExplodesInPlace) {
  const int blasts = InUse("MeteoExp");
  engine::GameObject* bolt = ObjectPooler::SpawnFromPool("RevGolemBolt", {3, 15, 4});
  Run(0.3f);
  // Halfway through, the bolt must not have drifted sideways. Within the next 0.3 s it has to blow
  // up and go back.
  EXPECT_FLOAT_EQ(bolt->transform.position().x, 3);
  Run(0.3f);
  EXPECT_FALSE(bolt->activeSelf());
  EXPECT_EQ(InUse("MeteoExp"), blasts + 1);
}

TEST_F(ShotTest, BoltThatHitsFirstDamagesOnceAndReturnsOnce) {
  engine::GameObject& enemy = AddEnemy({0, 0, 8});
  targeting->idxAtk = 0;
  // Opened before the bolt is spawned, so that it hears everything the pool reports about it.
  engine::log::Capture log;
  const int blasts = InUse("MeteoExp");
  // Spawned five units to the side and 15 up, so it has to steer to reach the enemy.
  engine::GameObject* bolt = ObjectPooler::SpawnFromPool("RevGolemBolt", {5, 15, 8});
  bolt->SendMessage("Damage", 50.0f);
  // Long enough for the bolt's own end to come after the hit. If that fired as well, it would show
  // as a second blast or a second return to the pool.
  Run(1.5f);
  ASSERT_EQ(EnemyOf(enemy).hits.size(), 1u);
  EXPECT_FLOAT_EQ(EnemyOf(enemy).hits[0].amount, 50);
  EXPECT_EQ(InUse("MeteoExp"), blasts + 1);
  EXPECT_FALSE(bolt->activeSelf());
  EXPECT_TRUE(ObjectPooler::inst->IsQueued(*bolt));
  EXPECT_FALSE(log.Contains("already waiting"));
}

}  // namespace
}  // namespace game::testing
