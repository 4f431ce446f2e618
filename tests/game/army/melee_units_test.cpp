// Raised melee units: following, the teleport, the dash, the hitbox strikes.
#include <gtest/gtest.h>

#include <algorithm>

#include "army/melee/RevivedGolem.h"
#include "army/melee/RevivedZombie.h"
#include "army/melee/RevivedZombieBoss.h"
#include "army_fixture.h"
#include "core/pool/ObjectPooler.h"
#include "hero/MeleeDmg.h"
#include "hero/Messages.h"
#include "hero/PlayerTargeting.h"
#include "platform/world/animator.h"
#include "platform/world/collider.h"
#include "platform/world/nav_agent.h"
#include "platform/world/rigid_body.h"

namespace game::testing {
namespace {

constexpr int kZombie = 0;
constexpr int kCaptain = 4;

// Horizontal distance only. Both vectors are copies, so flattening them leaves the caller's
// positions alone.
float Flat(engine::Vec3 a, engine::Vec3 b) {
  a.y = b.y = 0;
  return engine::Vec3::Distance(a, b);
}

// Counts the copies waiting in a pool: taking one out lowers the number, giving it back raises it.
// Looking up with find keeps an unknown tag from being inserted; it counts as 0.
size_t Idle(const char* tag) {
  auto it = ObjectPooler::inst->poolDictionary.find(tag);
  return it == ObjectPooler::inst->poolDictionary.end() ? 0 : it->second.size();
}

TEST_F(ArmyWorld, MeleeUnitFollowsTheHeroAndIsPlacedBesideHimFromTwelveAway) {
  struct Case {
    float behind;
    bool placed;
  };
  // The two distances straddle the limit of twelve by half a unit each.
  for (const Case c : {Case{11.5f, false}, Case{12.5f, true}}) {
    auto& unit = Raise(kZombie, "RevivedZombie", {0, 0, -c.behind});
    Run(1.5f);  // the loop's first wait, the first Move
    // The agent's state tells the cases apart before the positions do: still on for the walker,
    // off for the unit being placed.
    EXPECT_EQ(unit.nvAgent->isActiveAndEnabled(), !c.placed) << c.behind;
    Run(1.1f);
    // The unit starts on the negative z side and this spot is on the positive one, 14.5 away from
    // a start at 12.5, so ending within 0.8 of it can't be ordinary following.
    const engine::Vec3 beside = Hero().transform.position() + engine::Vec3{0, 0, 2};
    if (c.placed) {
      EXPECT_LT(Flat(unit.transform().position(), beside), 0.8f);
    } else {
      // From 11.5 the unit must end closer than 8.5, so standing still fails.
      EXPECT_LT(Flat(unit.transform().position(), Hero().transform.position()), c.behind - 3);
    }
    // Destroying the group takes the unit with it, and the frame lets that finish before the next
    // case raises its own.
    engine_->Destroy(unit.gameObject().parent());
    Frames(1);
  }
}

class DashTest : public ArmyWorld {
 protected:
  // The highest speed the unit's body reaches over 4 s near its target.
  float Dash(const char* cls, int mon) {
    auto& unit = Raise(mon, cls, {5, 0, 0});
    unit_ = &unit;
    Enemy({6.5f, 0, 0});
    float top = 0;
    // Speed is sampled every frame because a dash is brief; a single reading at the end could miss
    // the peak.
    for (float t = 0; t < 4; t += kFrame) {
      Frames(1);
      top = std::max(top, unit.rb->velocity().Length());
    }
    return top;
  }
  // Set by Dash and null before it, so tests read it only after that call.
  RaisedUnit* unit_ = nullptr;
};

TEST_F(DashTest, AMeleeUnitNearItsTargetDashesAtThirtyAndWalksOnWithItsBonus) {
  Player().summonStat[3] = 50;  // +10 % speed
  const size_t dust = Idle("DustExplosion");
  EXPECT_GT(Dash("RevivedZombie", kZombie), 25);
  // Fewer idle copies than before means the dash took dust from the pool.
  EXPECT_LT(Idle("DustExplosion"), dust);
  EXPECT_FLOAT_EQ(unit_->nvAgent->speed, 6 * 1.1f);
}

TEST_F(DashTest, TheCaptainNeverDashes) {
  const size_t dust = Idle("DustExplosion");
  EXPECT_LT(Dash("RevivedZombieBoss", kCaptain), 12);
  EXPECT_EQ(Idle("DustExplosion"), dust);
  EXPECT_TRUE(static_cast<RevivedFSM*>(unit_)->boss);
}

// An enemy body that takes a raised unit's hitbox as the enemies do: it
// reads MeleeDmg and answers the hitbox's parent with "MeleeOff".
class Struck : public engine::Component {
 public:
  std::vector<float> blows;
  void OnTriggerEnter(engine::Collider& other) override {
    if (!other.CompareTag("PlayerMeelee")) return;
    blows.push_back(other.gameObject().GetComponent<MeleeDmg>()->dmg);
    other.gameObject().parent()->SendMessage(msg::MeleeOff);
  }
};

TEST_F(ArmyWorld, TheHitboxStrikesOncePerContactAndIsReArmedAfterTheCooldown) {
  auto& unit = RaiseAs<RevivedZombie>(kZombie, "RevivedZombie", {1.2f, 0, 0});
  Run(1.2f);  // damage written at 1 s
  engine::GameObject& body = engine_->CreateObject("Enemy");
  body.AddComponent<engine::RigidBody>().SetKinematic(true);
  body.AddComponent<engine::Collider>().SetSphere(0.5f);
  Struck& struck = body.AddComponent<Struck>();
  // Moved onto the hitbox last, once collider and Struck are in place, so the first contact is
  // recorded.
  body.transform.SetPosition(unit.meleeAtkArea->transform.position());
  Frames(3);
  ASSERT_EQ(struck.blows.size(), 1u);
  EXPECT_FLOAT_EQ(struck.blows[0], unit.AttackDamage());
  EXPECT_FLOAT_EQ(unit.Hitbox()->who, MeleeDmg::kAlly);
  // With the hitbox off, the continuing overlap can't land a second blow.
  EXPECT_FALSE(unit.meleeAtkArea->activeSelf());
  Run(unit.rearmWait - 0.2f);
  EXPECT_EQ(struck.blows.size(), 1u);
  // The unit may have moved during the wait, so the body is put back on the hitbox. The two waits
  // end 0.2 s before and 0.2 s after rearmWait, on either side of the re-arming.
  body.transform.SetPosition(unit.meleeAtkArea->transform.position());
  Run(0.4f);
  EXPECT_EQ(struck.blows.size(), 2u);
}

TEST_F(ArmyWorld, AGolemOfTheLaserKindFiresOnePerStrikeButNotWhileStunned) {
  auto& golem = RaiseAs<RevivedGolem>(2, "RevivedGolem");
  golem.monNum = 1;
  const size_t lasers = Idle("LaserShot2");
  // Called directly, in place of the answer a struck enemy would send.
  golem.MeleeOff();
  EXPECT_EQ(Idle("LaserShot2"), lasers - 1);
  EXPECT_FALSE(golem.meleeAtkArea->activeSelf());
  // The first strike left the hitbox off. Switching it on again lets the last check show that a
  // stunned golem's strike still turns it off, though no second laser leaves the pool.
  golem.meleeAtkArea->SetActive(true);
  golem.Anim->Play("stun");
  golem.MeleeOff();
  EXPECT_EQ(Idle("LaserShot2"), lasers - 1);
  EXPECT_FALSE(golem.meleeAtkArea->activeSelf());
}

// The laser is a shot of its own: it flies on, hurts every enemy in its way
// with the hero's damage, and goes back to its pool when its time is up.
TEST_F(ArmyWorld, AGolemsLaserFliesThroughTheEnemiesInItsWayAndGoesBackToItsPool) {
  auto& golem = RaiseAs<RevivedGolem>(2, "RevivedGolem");
  golem.monNum = 1;
  const size_t lasers = Idle("LaserShot2");
  engine::GameObject& near = Enemy({2, 0, 5}, false);
  engine::GameObject& far = Enemy({2, 0, 10}, false);
  golem.gameObject().transform.SetPosition(Hero().transform.position() + engine::Vec3{2, 0, 0});
  // Unrotated at x = 2, the golem faces along z with the enemies 5 and 10 ahead on the same line.
  golem.gameObject().transform.SetRotation(engine::Quat::Identity());
  golem.Effect();
  Run(1.0f);
  for (engine::GameObject* enemy : {&near, &far}) {
    const Probe& probe = *enemy->children()[1]->GetComponent<Probe>();
    // Exactly one hit each: the near enemy doesn't stop the shot, and passing through doesn't
    // count twice.
    ASSERT_EQ(probe.damageSet.size(), 1u);
    EXPECT_FLOAT_EQ(probe.damageSet[0], Player().dmg);
  }
  EXPECT_EQ(Idle("LaserShot2"), lasers - 1);
  Run(1.1f);
  EXPECT_EQ(Idle("LaserShot2"), lasers) << "back in its pool after 2 s";
}

}  // namespace
}  // namespace game::testing
