// The hero's movement half: tap walking through the world camera, the dash,
// and the hits aimed at him.
#include <gtest/gtest.h>

#include <cmath>

#include "core/pool/ObjectPooler.h"
#include "enemies/EnemySpawn.h"
#include "state/SaveStore.h"
#include "platform/runtime/format.h"
#include "hero/MeleeDmg.h"
#include "hero_fixture.h"
#include "platform/runtime/random.h"
#include "platform/ui/ui_find.h"
#include "platform/world/animator.h"
#include "platform/world/camera.h"
#include "platform/world/collider.h"
#include "platform/world/nav_agent.h"
#include "platform/world/rigid_body.h"

namespace game::testing {
namespace {

using engine::Vec3;

// Answers "MeleeOff" on the attacker of a test hitbox.
class Swinger : public engine::Component {
 public:
  static void Methods(engine::MethodTable& t) { t.Method("MeleeOff", &Swinger::MeleeOff); }
  void MeleeOff() { ++offs; }
  int offs = 0;
};

class MovementTest : public HeroWorld {};

// ---- walking ----

TEST_F(MovementTest, TapOnTheFloorWalksThereWithTheMarkerAndStopsOnArrival) {
  const Vec3 goal{6, 0, 8};
  // The goal goes through the camera to a screen point and the tap has to find its way back to the
  // floor, hence the 0.3 of slack on the marker.
  Tap(ScreenOf(goal));
  engine::NavAgent* agent = movement->agent.get();
  ASSERT_TRUE(agent->enabled());
  EXPECT_TRUE(movement->moving);
  EXPECT_TRUE(movement->Anim->GetBool("Walk"));
  const Vec3 marker = movement->point->transform.position();
  EXPECT_NEAR(marker.x, goal.x, 0.3f);
  EXPECT_FLOAT_EQ(marker.y, 2);
  EXPECT_NEAR(marker.z, goal.z, 0.3f);

  Run(3);
  const Vec3 at = hero->transform.position();
  EXPECT_NEAR(at.x, goal.x, 0.5f);
  EXPECT_NEAR(at.z, goal.z, 0.5f);
  EXPECT_FALSE(movement->moving);
  // The agent is switched off on arrival, not just left without a path, which is why Walking asks
  // for both.
  EXPECT_FALSE(agent->enabled());
  EXPECT_TRUE(movement->Anim->GetBool("Idle"));
}

TEST_F(MovementTest, TapOffTheFloorWalksToTheNearestFloorWithinThreeElseNothing) {
  // The town road ends at z 30 with nothing beyond it.
  hero->transform.SetPosition({0, 0, 24});
  Run(0.2f);
  // Two units past the edge at z 30, so within the reach of three. The later tap at z 34 is four
  // past it and must find nothing.
  Tap(ScreenOf({0, 0, 32}));
  ASSERT_TRUE(movement->moving);
  // The floor's edge, less the agent's radius.
  EXPECT_NEAR(movement->agent->destination().z, 30, 1.0f);

  // The first walk is ended by hand. Otherwise its flags would still be set and the second tap
  // could not be judged.
  movement->agent->SetEnabled(false);
  movement->moving = false;
  Tap(ScreenOf({0, 0, 34}));
  // No floor within reach: no walk, and nothing left set for the target
  // passes to wait on.
  EXPECT_FALSE(movement->moving);
  EXPECT_FALSE(movement->agent->enabled());
}

TEST_F(MovementTest, TapOnTheHudOrWhileFrozenNeverMovesTheHero) {
  engine::GameObject* button = engine::ui::FindWidget(*engine_, "HUD/HeroButtons/DashBtn");
  ASSERT_NE(button, nullptr);
  Tap(engine::ui::ScreenPointOf(*button));
  EXPECT_FALSE(movement->moving);

  movement->dontMove = true;
  // The same point starts a walk in the first test, so only dontMove can be what stops it here.
  Tap(ScreenOf({6, 0, 8}));
  EXPECT_FALSE(movement->moving);
}

// ---- the dash ----

TEST_F(MovementTest, DashCostsManaBoostsAndCoolsDownByGear) {
  // Without this the dash is refused for the place, before gear or mana could matter.
  EnterFight();
  data->skill3 = 3;
  data->level3 = 5;
  data->currentBullet = 5;  // exactly the swift's cost is enough
  const float speed = data->movespeed;
  movement->Dash();
  EXPECT_FLOAT_EQ(data->currentBullet, 0);
  EXPECT_FLOAT_EQ(data->movespeed, speed + 50);
  EXPECT_EQ(hero->layer(), PlayerMovement::kDashLayer);
  // The boost and the dash layer last less than 0.2 s, while the cooldown runs on.
  Run(0.2f);
  EXPECT_FLOAT_EQ(data->movespeed, speed);
  EXPECT_EQ(hero->layer(), PlayerMovement::kLayer);
  // 3 s less 50 %: ready again after 1.5 s.
  Run(1.2f);
  // 0.2 + 1.2 = 1.4 s have gone by, just short of the 1.5 s cooldown. The next 0.15 s brings it to
  // 1.55 s, just past it.
  EXPECT_TRUE(movement->dashBool);
  Run(0.15f);
  EXPECT_FALSE(movement->dashBool);
}

TEST_F(MovementTest, RefusedDashesChangeNothingAndOnlyTheLevelOneSpeaks) {
  data->language = 1;
  EnterFight();
  // The three refusals each break one condition and mend the one before: mana a little under 5,
  // then the place, then a level below 3.
  data->currentBullet = 4.9f;
  movement->Dash();
  EXPECT_FLOAT_EQ(data->currentBullet, 4.9f);
  EXPECT_FALSE(movement->dashBool);
  EXPECT_EQ(Speech(), "");

  data->currentBullet = 100;
  targeting->isTown = false;
  movement->Dash();
  EXPECT_FALSE(movement->dashBool);

  targeting->isTown = true;
  data->PlayerLv = 2;
  movement->Dash();
  EXPECT_FALSE(movement->dashBool);
  EXPECT_EQ(Speech(), "Can't use swift yet <color=red>(requires level 3)</color>");
}

TEST_F(MovementTest, DashBoostComesOffExactlyWhateverTheGearDoesAndIsNeverSaved) {
  EnterFight();
  data->skill3 = 1;
  data->level3 = 5;
  const float speed = data->movespeed;
  movement->Dash();
  // Gear 1 at level 5 raises the boost by half, from 50 to 75.
  EXPECT_FLOAT_EQ(data->movespeed, speed + 75);
  // Saved in the middle of the dash, when the live speed still holds the 75. The stored text must
  // be the speed without it.
  data->Save();
  float stored = 0;
  ASSERT_TRUE(engine::Format::TryParseFloat(SaveStore::GetString("movespeed", ""), stored, engine::Culture::Invariant()));
  EXPECT_NEAR(stored, speed, 1e-4);
  // Gear changed mid-dash.
  data->skill3 = 0;
  data->level3 = 0;
  // With the gear gone, a boost worked out anew would be 50, and taking that off would leave 25
  // behind. What comes off must be the 75 that was added.
  Run(0.2f);
  EXPECT_FLOAT_EQ(data->movespeed, speed);
  EXPECT_FLOAT_EQ(movement->dashShare(), 0);
}

// ---- hits ----

struct RangedCase {
  float myth, avoid;
  int hard;
  // The two scripted draws in the order they are used: r1 is held against myth, then r2 against
  // avoid less hard.
  int r1, r2;
  bool hurt;
};

class RangedHitTest : public HeroWorld, public ::testing::WithParamInterface<RangedCase> {};

TEST_P(RangedHitTest, MythThenEvasionDecide) {
  const RangedCase c = GetParam();
  data->myth = c.myth;
  data->avoid = c.avoid;
  data->hard = c.hard;
  data->currentHp = 1000;
  const int before = InUse("RangeHit");
  // Scripted right before the hit, so that nothing else in the world can use up the draws.
  engine::Random::ScriptInts({c.r1, c.r2});
  hero->SendMessage("DMG", 100.0f);
  EXPECT_FLOAT_EQ(data->currentHp, c.hurt ? 900 : 1000);
  // The spark shows whether or not the hit hurt.
  EXPECT_EQ(InUse("RangeHit"), before + 1);
}

// Most rows come in pairs on either side of a limit. Each point of myth covers 20 draws, so at 5
// the limit is 100 and even the highest draw here, 99, is ignored. In the last row 10 - 40 gives
// -30, which a draw of 0 does not come under.
INSTANTIATE_TEST_SUITE_P(Thresholds, RangedHitTest,
                         ::testing::Values(RangedCase{0, 0, 1, 0, 99, false},    // myth 0 still ignores r1 = 0
                                           RangedCase{0, 0, 1, 1, 99, true},
                                           RangedCase{1, 0, 1, 20, 99, false},   // myth 1: r1 <= 20
                                           RangedCase{1, 0, 1, 21, 99, true},
                                           RangedCase{5, 0, 1, 99, 99, false},   // myth 5: every hit
                                           RangedCase{0, 1, 1, 50, 0, false},    // avoid - hard 0 evades r2 = 0
                                           RangedCase{0, 1, 1, 50, 1, true},
                                           RangedCase{0, 10, 40, 50, 0, true}));  // negative: never evades

struct GearCase {
  int skill2;
  float level2;
  int skill3;
  float level3;
  // The shares of a hit that get through, so 0.8 means that 80 of 100 damage lands.
  float melee, ranged;
};

class GearReductionTest : public HeroWorld, public ::testing::WithParamInterface<GearCase> {};

TEST_P(GearReductionTest, MeleeAndRangedFactors) {
  const GearCase c = GetParam();
  data->skill2 = c.skill2;
  data->level2 = c.level2;
  data->skill3 = c.skill3;
  data->level3 = c.level3;
  // No myth and draws of 99 make sure that both hits land, leaving the gear as the only thing that
  // changes the damage.
  data->myth = 0;

  engine::GameObject& attacker = engine_->CreateObject("Attacker");
  engine::GameObject& hitbox = engine_->CreateObject("Hitbox", &attacker);
  hitbox.SetTag("MeleeAtk");
  engine::Collider& box = hitbox.AddComponent<engine::Collider>();
  box.SetTrigger(true);
  hitbox.AddComponent<MeleeDmg>().dmg = 100;
  data->currentHp = 1000;
  engine::Random::ScriptInts({99});
  // Called directly instead of through a physics contact, so exactly one hit is dealt. It is given
  // one draw, the ranged hit below two.
  movement->OnTriggerEnter(box);
  EXPECT_NEAR(data->currentHp, 1000 - 100 * c.melee, 1e-3);

  data->currentHp = 1000;
  engine::Random::ScriptInts({99, 99});
  movement->DMG(100);
  EXPECT_NEAR(data->currentHp, 1000 - 100 * c.ranged, 1e-3);
}

// Reductions add up, they do not multiply. Gear 2 of kind 1 at level 2 takes 20 % off both, gear 3
// of kind 2 at level 5 takes 15 % off melee only: 1 - 0.2 - 0.15 = 0.65, where a product would
// give 0.68.
INSTANTIATE_TEST_SUITE_P(Matrix, GearReductionTest,
                         ::testing::Values(GearCase{0, 0, 0, 0, 1, 1}, GearCase{1, 2, 0, 0, 0.8f, 0.8f},
                                           GearCase{1, 2, 2, 5, 0.65f, 0.8f}, GearCase{2, 3, 0, 0, 1, 0.7f},
                                           GearCase{4, 2, 0, 0, 0.9f, 0.9f}, GearCase{4, 2, 2, 1, 0.87f, 0.9f},
                                           GearCase{0, 0, 2, 5, 0.85f, 1}, GearCase{3, 5, 0, 0, 1, 1}));

TEST_F(MovementTest, EvadedMeleeHitStillSparksAndSwitchesTheHitboxOff) {
  engine::GameObject& attacker = engine_->CreateObject("Attacker");
  Swinger& swinger = attacker.AddComponent<Swinger>();
  // The hitbox must be a child of the attacker, as "MeleeOff" is answered on the attacker and not
  // on the hitbox itself.
  engine::GameObject& hitbox = engine_->CreateObject("Hitbox", &attacker);
  hitbox.SetTag("MeleeAtk");
  hitbox.transform.SetPosition(hero->transform.position());
  hitbox.AddComponent<engine::RigidBody>().SetKinematic(true);
  hitbox.AddComponent<engine::Collider>().SetTrigger(true);
  hitbox.AddComponent<MeleeDmg>().dmg = 100;
  data->avoid = 50;
  data->hard = 1;
  data->currentHp = 1000;
  const int sparks = InUse("Hit");
  // 50 - 1 leaves an evasion limit of 49, and a draw of 10 falls under it.
  engine::Random::ScriptInts({10});
  Frames(3);
  EXPECT_EQ(swinger.offs, 1);
  EXPECT_EQ(InUse("Hit"), sparks + 1);
  EXPECT_FLOAT_EQ(data->currentHp, 1000);
}

TEST_F(MovementTest, DashingHeroPassesThroughEnemyHitboxes) {
  EnterFight();
  engine::GameObject& attacker = engine_->CreateObject("Attacker");
  Swinger& swinger = attacker.AddComponent<Swinger>();
  engine::GameObject& hitbox = engine_->CreateObject("Hitbox", &attacker);
  hitbox.SetTag("MeleeAtk");
  hitbox.SetLayer(EnemyTemplates::kEnemyAttackLayer);
  // Parked away from the hero until the dash has begun, as a touch before it would already count.
  hitbox.transform.SetPosition({0, 0, 30});
  hitbox.AddComponent<engine::RigidBody>().SetKinematic(true);
  hitbox.AddComponent<engine::Collider>().SetTrigger(true);
  hitbox.AddComponent<MeleeDmg>().dmg = 100;
  Frames(2);
  movement->Dash();
  hitbox.transform.SetPosition(hero->transform.position());
  // These frames must fit inside the short dash. The 0.3 s after them outlasts it, and the hitbox,
  // still on top of him, then strikes.
  Frames(3);
  EXPECT_EQ(swinger.offs, 0) << "on layer 10 the hitbox misses him";
  Run(0.3f);
  EXPECT_EQ(swinger.offs, 1) << "back on layer 3 it strikes";
}

}  // namespace
}  // namespace game::testing
