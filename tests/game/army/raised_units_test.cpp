// Raised units: the stat recipe, the bonus step, damage intake, the heal, the
// life routine, death with its command return, parking, the unit table.
#include <gtest/gtest.h>

#include "army/AlliedTwin.h"
#include "hero/UnitHolder.h"
#include "army/melee/RevivedZombie.h"
#include "army/ranged/RevivedMage.h"
#include "army/units/RevivedMageBase.h"
#include "army/units/AllyTable.h"
#include "army/units/Command.h"
#include "army_fixture.h"
#include "state/GameState.h"
#include "core/FramePace.h"
#include "core/record/PlayerData.h"
#include "hero/MeleeDmg.h"
#include "hero/Messages.h"
#include "hero/PlayerTargeting.h"
#include "platform/runtime/random.h"
#include "platform/world/collider.h"
#include "platform/world/nav_agent.h"
#include "platform/world/rigid_body.h"

namespace game::testing {
namespace {

// Kinds of the shipped table used below.
constexpr int kZombie = 0;   // RevivedZombie: hp 150, damage 12, cooldown 1.2
constexpr int kMage = 1;     // RevivedMage: hp 120, damage 12, cooldown 1.8
constexpr int kCaptain = 4;  // RevivedZombieBoss

TEST(AllyTableTest, ShippedTableHoldsEveryKind) {
  const auto& units = AllyTable::Shipped();
  ASSERT_EQ(units.size(), 45u);
  // The row index is the kind: the stat check of every twin below indexes the table by mon, so a
  // row out of place would compare a unit with another kind's stats.
  for (int k = 0; k < 45; ++k) EXPECT_EQ(units[static_cast<size_t>(k)].mon, k);
}

TEST_F(ArmyWorld, EveryKindsTwinIsBuiltWithItsClassAndStats) {
  for (int mon = 0; mon < 45; ++mon) {
    engine::GameObject* group = MakeUnitGroup(*engine_, &Holder(), mon);
    ASSERT_NE(group, nullptr) << mon;
    engine::GameObject& body = *group->children()[0];
    EXPECT_EQ(body.tag(), "Summon");
    // The body comes back switched off, so the mon and maxHp checked here were set by the build
    // itself, before anything that starts on enabling could change them.
    EXPECT_FALSE(body.activeSelf());
    RaisedUnit* unit = UnitOf(body);
    ASSERT_NE(unit, nullptr) << mon;
    EXPECT_EQ(unit->mon, mon);
    EXPECT_FLOAT_EQ(unit->maxHp, AllyTable::Shipped()[static_cast<size_t>(mon)].maxHp);
    // Compared both ways: a ranged kind must derive from RevivedMageBase and a melee kind must
    // not.
    EXPECT_EQ(AllyTable::IsRanged(AllyTable::ClassOf(mon)), dynamic_cast<RevivedMageBase*>(unit) != nullptr) << mon;
    engine_->Destroy(group);
  }
  engine::GameObject& loose = engine_->CreateObject("Loose");
  loose.SetActive(false);
  // Kinds run from 0 to 44, so 45 and -1 lie just outside the range, and "Zombie" is refused as a
  // class. A refused build must leave the object as it was, with no component added and its tag
  // unchanged.
  EXPECT_FALSE(BuildAlliedTwin(loose, 45));
  EXPECT_FALSE(BuildAlliedTwin(loose, -1));
  EXPECT_FALSE(BuildAlliedTwin(loose, 0, "Zombie"));
  EXPECT_TRUE(loose.components().empty());
  EXPECT_EQ(loose.tag(), "Untagged");
}

TEST(AllyTableTest, BrokenRowsAreNamedByFileAndLine) {
  const std::string header =
      "mon\tmaxHp\tcurrentHp\tdamage\tattackCoolTime\tmoveSpeed\tmonNum\tname\tnameEng\tability\tabilityEng\n";
  struct Case {
    std::string rows;
    const char* message;
  };
  // Kinds 0 to 3 as they should be, before a broken captain.
  std::string sound;
  for (int k = 0; k < 4; ++k) sound += std::to_string(k) + "\t1\t1\t1\t1\t1\t0\tA\tA\t-\t-\n";
  // Rows are checked before the count: the one-row tables above the last case report their own
  // error, and only a table whose rows are all sound gets as far as "expected 45 kinds".
  const Case cases[] = {
      {"1\t1\t1\t1\t1\t1\t0\tA\tA\t-\t-\n", "allies.tsv:2: mon 1 where 0 was expected"},
      {"0\t0\t1\t1\t1\t1\t0\tA\tA\t-\t-\n", "allies.tsv:2: column 'maxHp': '0' is not a positive number"},
      // The same number grammar as every table: no infinite hit points.
      {"0\tinf\t1\t1\t1\t1\t0\tA\tA\t-\t-\n", "allies.tsv:2: column 'maxHp': 'inf' is not a positive number"},
      {"0\t1\t1\t1\tfast\t1\t0\tA\tA\t-\t-\n", "allies.tsv:2: column 'attackCoolTime': 'fast'"},
      {"0\t1\t1\t1\t1\t1\tx\tA\tA\t-\t-\n", "allies.tsv:2: column 'monNum'"},
      // What the altars show: names in both languages, a captain's ability.
      {"0\t1\t1\t1\t1\t1\t0\t\tA\t-\t-\n", "allies.tsv:2: a kind needs its name"},
      {"0\t1\t1\t1\t1\t1\t0\tA\tA\tStrong\t-\n", "allies.tsv:2: only a captain has an ability"},
      {sound + "4\t1\t1\t1\t1\t1\t0\tA\tA\t-\t-\n", "allies.tsv:6: a captain needs its ability"},
      {"0\t1\t1\t1\t1\t1\t0\t<color=red>A\tA\t-\t-\n", "allies.tsv:2: name: "},
      {"0\t1\t1\t1\t1\t1\t0\tA\tA\t-\t-\n", "allies.tsv:2: expected 45 kinds, found 1"},
  };
  for (const Case& c : cases) {
    try {
      AllyTable::Read(DataTable::Parse(header + c.rows, "allies.tsv"));
      // Reached only when Read accepts a broken table; without it a missing exception would pass
      // unnoticed.
      ADD_FAILURE() << c.rows;
    } catch (const DataTableError& e) {
      // rfind from position 0 is a prefix test, so a message may stop early, as "name: " does, and
      // leave the rest of the wording free.
      EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
    }
  }
}

TEST(CommandTest, ValueFollowsZoneAndRoleAndTheCaptainFactor) {
  EXPECT_FLOAT_EQ(CommandValue(0, 30), 10);
  EXPECT_FLOAT_EQ(CommandValue(2, 30), 11);
  EXPECT_FLOAT_EQ(CommandValue(3, 30), 12);
  // For a captain the second argument is the base that gets multiplied: kind 4 gives 10 x 1.4^0 +
  // 1 = 11, and 31 with a base of 30.
  EXPECT_FLOAT_EQ(CommandValue(4, 10), 11);
  EXPECT_FLOAT_EQ(CommandValue(4, 30), 31);
  EXPECT_FLOAT_EQ(CommandValue(5, 30), 14);
  // Kind 44 is the captain of zone 44 / 5 = 8: the factor is 1.4^8 = 14.757891 and the flat part 8
  // + 1 = 9, about 451.74 in all.
  EXPECT_NEAR(CommandValue(44, 30), 30 * 14.757891f + 9, 1e-3);
}

TEST_F(ArmyWorld, TheWorldHasAHolderOfUnitsUnderTheHerosParent) {
  engine::GameObject* holder = UnitHolder();
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(holder->name(), "Summon");
  EXPECT_EQ(holder->parent(), Hero().parent());
  // The hero must stay child 0 of the shared parent, so the holder has to come after him.
  EXPECT_EQ(Hero().parent()->children()[0], &Hero());
}

struct BonusCase {
  int oldScore, monLv, monGrade;
  float maxHp, damage, currentHp;  // after the bonus step
};

class BonusStepTest : public ArmyWorld, public ::testing::WithParamInterface<BonusCase> {};

TEST_P(BonusStepTest, GradeOfTheAreaAndLevelAndGradeOfTheKindScaleTheUnit) {
  const BonusCase c = GetParam();
  // The scores and levels are written before the unit is raised, so that each timed setup step
  // already sees them.
  State().labyrinth.oldScore[kZombie] = c.oldScore;
  Player().monLv[kZombie] = c.monLv;
  Player().monGrade[kZombie] = c.monGrade;
  auto& unit = RaiseAs<RevivedFSM>(kZombie, "RevivedZombie");
  Run(1.05f);  // the damage setup at 1 s, before the bonus step
  // At 1.05 s the attack damage is set up but maxHp is still the table's 150, which shows that the
  // bonus step has not run yet; 0.7 s later it has.
  EXPECT_FLOAT_EQ(unit.AttackDamage(), 12);
  EXPECT_FLOAT_EQ(unit.maxHp, 150);
  Run(0.7f);
  EXPECT_FLOAT_EQ(unit.maxHp, c.maxHp);
  // The damage field carries only the area's factor q = 0.6 + 0.12 x oldScore: 7.2 at score 0,
  // 14.4 at score 5. AttackDamage keeps the table's 12 and adds damage x g to it, so with g 0 it
  // stays 12 and does not drop to 7.2.
  EXPECT_FLOAT_EQ(unit.damage, 12 * (0.6f + 0.12f * static_cast<float>(c.oldScore)));
  EXPECT_FLOAT_EQ(unit.AttackDamage(), c.damage);
  // Current hit points are not reset to the new maximum: they keep the table's 150 and gain maxHp
  // x g. They may therefore end above maxHp, as 150 over 90 in the first case and 1050 over 180 in
  // the second.
  EXPECT_FLOAT_EQ(unit.currentHp, c.currentHp);
}

INSTANTIATE_TEST_SUITE_P(Cases, BonusStepTest,
                         ::testing::Values(
                             // Never graded: q 0.6; level 0 and grade 0: g 0 adds nothing.
                             BonusCase{0, 0, 0, 90, 12, 150},
                             // S grade: q 1.2; g = 0.01 x 100 + 4 x 1 = 5.
                             BonusCase{5, 100, 1, 180, 12 + 14.4f * 5, 150 + 180 * 5}));

TEST_F(ArmyWorld, CooldownStopsAtAFifthOfASecondAtEnablingButNotAfterTheAwakening) {
  // Bonuses large enough to push the mage's 1.8 s under the floor, so that the clamp decides the
  // result.
  Player().summonStat[4] = 1000;
  Player().achieveStat2[kMage] = 5;
  auto& unit = RaiseAs<RevivedMage>(kMage, "RevivedMage");
  EXPECT_FLOAT_EQ(unit.attackCoolTime, 0.2f);
  EXPECT_FLOAT_EQ(unit.attackCoolTimeCacl, 0.2f);
  Run(1.3f);
  // Below the floor on purpose: the later step shortens the cooldown again and is not clamped, so
  // a clamp moved to the end would fail here.
  EXPECT_FLOAT_EQ(unit.attackCoolTime, 0.1f);
}

TEST_F(ArmyWorld, CountdownsTakeOneNominalFramePerTick) {
  auto& melee = RaiseAs<RevivedZombie>(kZombie, "RevivedZombie");
  auto& ranged = RaiseAs<RevivedMage>(kMage, "RevivedMage");
  melee.canAtk = ranged.canAtk = false;
  melee.attackCoolTimeCacl = ranged.attackCoolTimeCacl = 1;
  // Called by hand with no frame run in between, so the amount taken cannot come from a measured
  // frame time.
  melee.CalcCoolTime();
  ranged.CalcCoolTime();
  EXPECT_FLOAT_EQ(melee.attackCoolTimeCacl, 1 - kFrameSeconds);
  EXPECT_FLOAT_EQ(ranged.attackCoolTimeCacl, 1 - kFrameSeconds);
  // With exactly one frame left the countdown lands on 0, so reaching zero must already count as
  // ready.
  melee.attackCoolTimeCacl = ranged.attackCoolTimeCacl = kFrameSeconds;
  melee.CalcCoolTime();
  ranged.CalcCoolTime();
  EXPECT_TRUE(melee.canAtk);
  EXPECT_FLOAT_EQ(melee.attackCoolTimeCacl, melee.attackCoolTime);  // melee reloads at once
  EXPECT_TRUE(ranged.canAtk);
  EXPECT_LE(ranged.attackCoolTimeCacl, 0);  // the next shot reloads
}

TEST_F(ArmyWorld, SanctuaryHealFillsUpButNeverLowersAUnitAboveItsMaximum) {
  auto& hurt = Raise(kZombie, "RevivedZombie");
  auto& strong = Raise(kMage, "RevivedMage");
  hurt.currentHp = 10;
  // Such a surplus is a normal state after the bonus step, so the heal must raise to the maximum
  // and not simply assign it.
  strong.currentHp = strong.maxHp + 500;
  const float above = strong.currentHp;
  // As the sanctuary sends it: to child 0 of every group under the holder.
  for (engine::GameObject* group : Holder().children()) group->children()[0]->SendMessage(msg::hpRecover);
  EXPECT_FLOAT_EQ(hurt.currentHp, hurt.maxHp);
  EXPECT_FLOAT_EQ(strong.currentHp, above);
}

TEST_F(ArmyWorld, ShotsHitWithoutEvasionAndTheGuardSkillsReduceThem) {
  auto& unit = Raise(kZombie, "RevivedZombie");
  // Evasion this high would turn away nearly every melee blow; a hit sent as the DMG message makes
  // no evasion check and takes its full 10 from 150.
  Player().avoid = 99;
  unit.gameObject().SendMessage(msg::DMG, 10.0f);
  EXPECT_FLOAT_EQ(unit.currentHp, 140);
  Player().skill2 = 2;
  Player().level2 = 3;
  unit.gameObject().SendMessage(msg::DMG, 10.0f);
  // At level 3, guard skill 2 cuts the hit of 10 to 7 and guard skill 4 cuts it to 8.5. Each
  // figure continues from the one before: 140 - 7 = 133, then 133 - 8.5 = 124.5.
  EXPECT_FLOAT_EQ(unit.currentHp, 133);
  Player().skill2 = 4;
  unit.gameObject().SendMessage(msg::DMG, 10.0f);
  EXPECT_FLOAT_EQ(unit.currentHp, 124.5f);
}

// An enemy's melee hitbox: a trigger tagged "MeleeAtk" with its MeleeDmg,
// under an attacker that counts the "MeleeOff" it gets back.
engine::GameObject& EnemyBlow(engine::Engine& e, engine::Vec3 at, float dmg) {
  engine::GameObject& attacker = e.CreateObject("Attacker");
  attacker.AddComponent<Probe>();
  engine::GameObject& hitbox = e.CreateObject("Hitbox", &attacker);
  hitbox.SetTag("MeleeAtk");
  hitbox.transform.SetPosition(at);
  engine::Collider& c = hitbox.AddComponent<engine::Collider>();
  c.SetSphere(0.6f);
  c.SetTrigger(true);
  hitbox.AddComponent<MeleeDmg>().dmg = dmg;
  // The caller gets the attacker and not the hitbox: it holds the Probe that counts "MeleeOff",
  // and destroying it takes the hitbox along.
  return attacker;
}

TEST_F(ArmyWorld, EnemyBlowsLandOnlyWhenTheDrawBeatsTheHerosEvasion) {
  struct Case {
    float avoid;
    int draw;
    bool lands;
  };
  // The draw must be strictly greater than the evasion: 99 against 99 misses, and so does 0
  // against 0, while 51 against 50 lands.
  for (const Case c : {Case{99, 99, false}, Case{0, 0, false}, Case{0, 1, true}, Case{50, 51, true}}) {
    auto& unit = Raise(kMage, "RevivedMage", {3, 0, 3});
    Player().avoid = c.avoid;
    // Scripted before the blow exists, because the draw is made during the frames that follow.
    engine::Random::ScriptInts({c.draw});
    const float before = unit.currentHp;
    engine::GameObject& attacker = EnemyBlow(*engine_, unit.transform().position(), 25);
    Frames(3);
    // The attacker is told once whether the blow lands or is evaded, and three frames of overlap
    // must not make it count twice.
    EXPECT_EQ(attacker.GetComponent<Probe>()->meleeOff, 1) << c.avoid << " " << c.draw;
    EXPECT_FLOAT_EQ(unit.currentHp, c.lands ? before - 25 : before) << c.avoid << " " << c.draw;
    engine_->Destroy(&attacker);
    engine_->Destroy(unit.gameObject().parent());
    // Lets both destructions finish before the next case raises a unit on the same spot.
    Frames(1);
  }
}

TEST_F(ArmyWorld, DeathReturnsExactlyTheChargeOnceAndTakesTheWholeGroup) {
  for (const char* cls : {"RevivedZombie", "RevivedZombieBoss", "RevivedGolem", "RevivedMage", "RevivedMageGolem",
                          "RevivedBossBetrayer", "RevivedBossDark", "RevivedBossDwarf"}) {
    Player().currentControl = 100;
    Player().monGrade[kCaptain] = 0;
    engine::GameObject* group = MakeUnitGroup(*engine_, &Holder(), kCaptain, cls);
    ASSERT_NE(group, nullptr);
    engine::GameObject& body = *group->children()[0];
    body.transform.SetPosition(Hero().transform.position() + engine::Vec3{2, 0, 2});
    // Recorded before the body is switched on, since enabling fixes a cost for a unit that has
    // none. 37.5 differs from the 31 that a captain of grade 0 would get, so a return worked out
    // afresh would show.
    RecordCharge(body, 37.5f);
    body.SetActive(true);
    // Listed twice, as two rooms' entries may leave it.
    Targeting().PlayerListInRoom.push_back(&body);
    Targeting().PlayerListInRoom.push_back(&body);
    // The Ref turns false once the group is destroyed, which a raw pointer could not tell.
    engine::Ref<engine::GameObject> groupRef = group;
    // Grades and artifacts change while it lives: the return does not.
    Player().monGrade[kCaptain] = 3;
    State().artifacts.artifact1[9] = 10;
    Run(2.2f);  // the captains look for death only after their first 2 s
    // Set directly, with no damage message, so the unit's own life routine has to notice the
    // death.
    UnitOf(body)->currentHp = 0;
    Run(0.7f);
    EXPECT_FLOAT_EQ(Player().currentControl, 137.5f) << cls;
    // Both entries must go; removing only the first match would leave a dead unit in the room's
    // list.
    EXPECT_TRUE(std::none_of(Targeting().PlayerListInRoom.begin(), Targeting().PlayerListInRoom.end(),
                             [&](const auto& r) { return r.get() == &body; }))
        << cls;
    // Long enough for the group to be removed, and the repeated check then shows that the removal
    // returns no command a second time.
    Run(2.1f);
    EXPECT_FLOAT_EQ(Player().currentControl, 137.5f) << cls;
    EXPECT_FALSE(groupRef) << cls << ": the dead unit's group must be gone";
    // The state is shared by all passes of the loop, and this artifact is not reset at its top as
    // the command and the grade are.
    State().artifacts.artifact1[9] = 0;
  }
}

TEST_F(ArmyWorld, AUnitNobodyChargedFixesItsCostWhenFirstEnabled) {
  Player().currentControl = 0;
  auto& unit = Raise(kCaptain, "RevivedZombieBoss");
  EXPECT_FLOAT_EQ(unit.chargedControl, 31);  // 30 x 1.4^0 + 1, grade 0
  Player().monGrade[kCaptain] = 2;
  Run(2.2f);
  // Below zero, not at it: damage may overshoot, and that must count as death too.
  unit.currentHp = -1;
  Run(0.7f);
  EXPECT_FLOAT_EQ(Player().currentControl, 31);
}

TEST_F(ArmyWorld, ParkedUnitsKeepTheirStatsAndTheirCommand) {
  auto& unit = Raise(kZombie, "RevivedZombie");
  // Runs past the bonus step, so the values noted next are the final ones.
  Run(2);
  const float hp = unit.currentHp, maxHp = unit.maxHp, dmg = unit.AttackDamage(), cool = unit.attackCoolTime;
  const float charge = unit.chargedControl, reqCon = unit.reqCon;
  // The end of a run: the group is switched off, parked under a persistent
  // holder and put back.
  engine::GameObject* group = unit.gameObject().parent();
  engine::GameObject& park = engine_->CreateObject("SummonSave");
  group->SetActive(false);
  group->transform.SetParent(&park.transform);
  Run(0.5f);
  group->transform.SetParent(&Holder().transform);
  group->SetActive(true);
  // Switching the group on enables the unit again, and 2 s would be enough for its setup steps to
  // repeat. A factor of 0.6 applied again to its own result would take 150 to 90 and then to 54.
  Run(2);
  EXPECT_FLOAT_EQ(unit.currentHp, hp);
  EXPECT_FLOAT_EQ(unit.maxHp, maxHp);
  EXPECT_FLOAT_EQ(unit.AttackDamage(), dmg);
  EXPECT_FLOAT_EQ(unit.attackCoolTime, cool);
  EXPECT_FLOAT_EQ(unit.chargedControl, charge);
  EXPECT_FLOAT_EQ(unit.reqCon, reqCon);
}

TEST_F(ArmyWorld, TheHerosRallyBringsUnitsToHimAndTheyFollowOn) {
  auto& melee = Raise(kZombie, "RevivedZombie", {6, 0, -8});
  auto& ranged = Raise(kMage, "RevivedMage", {-6, 0, -8});
  Run(1.2f);
  Targeting().isTown = true;  // in a fight area
  // Filled up so that a shortage cannot be what holds the rally back.
  Player().currentBullet = Player().bullet;
  Targeting().Back();
  const engine::Vec3 hero = Hero().transform.position();
  for (RaisedUnit* unit : {&melee, &ranged}) {
    // No frame has run since Back(), so the units must have been moved within that call. Height is
    // levelled out because only the distance on the ground counts.
    engine::Vec3 at = unit->transform().position();
    at.y = hero.y;
    EXPECT_LT(engine::Vec3::Distance(at, hero), 2.5f);
  }
  Run(2);
  for (RaisedUnit* unit : {&melee, &ranged}) {
    // A moved unit must be back on the nav mesh, or it could not follow. The limit is wider than
    // before because the units move on their own again.
    EXPECT_TRUE(unit->nvAgent->isOnNavMesh());
    EXPECT_LT(engine::Vec3::Distance(unit->transform().position(), Hero().transform.position()), 6);
  }
}

TEST_F(ArmyWorld, StartFsmKeepsOneStateLoopPerUnit) {
  for (const char* cls : {"RevivedZombie", "RevivedMage"}) {
    auto& unit = Raise(kZombie, cls);
    Run(1.5f);
    // Counted after the start-up time, so that the number holds the routines of a settled unit.
    const int routines = unit.RunningRoutineCount();
    // A tapped enemy tells every ally of the room, once per tap.
    for (int tap = 0; tap < 5; ++tap) {
      for (engine::GameObject* ally : Targeting().Allies()) ally->SendMessage(msg::startFSM);
    }
    Frames(2);
    // A startFSM that added a loop without replacing the running one would leave up to five more
    // routines after five taps.
    EXPECT_EQ(unit.RunningRoutineCount(), routines) << cls;
  }
}

}  // namespace
}  // namespace game::testing
