// Raised ranged units: following, the teleport, the shots of each kind and
// the caster's bolt.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "army/ranged/RevivedBossBetrayer.h"
#include "army/ranged/RevivedBossDark.h"
#include "army/ranged/RevivedMage.h"
#include "army/ranged/RevivedMageGolem.h"
#include "army_fixture.h"
#include "core/pool/ObjectPooler.h"
#include "hero/Messages.h"
#include "hero/PlayerTargeting.h"
#include "platform/world/nav_agent.h"

namespace game::testing {
namespace {

constexpr int kMage = 1;

float Flat(engine::Vec3 a, engine::Vec3 b) {
  // The vectors are copies, so flattening them does not move anything.
  a.y = b.y = 0;
  return engine::Vec3::Distance(a, b);
}

TEST_F(ArmyWorld, RangedUnitIsPlacedBesideTheHeroOnlyFromThirteenAway) {
  struct Case {
    float behind;
    bool placed;
  };
  // The two distances lie half a unit on either side of the threshold of 13.
  for (const Case c : {Case{12.5f, false}, Case{13.5f, true}}) {
    auto& unit = Raise(kMage, "RevivedMage", {0, 0, -c.behind});
    Run(1.5f);
    // At 1.5 s a unit being placed has its agent switched off, which is how the test sees the
    // teleport under way; the nearer unit keeps walking with its agent on.
    EXPECT_EQ(unit.nvAgent->isActiveAndEnabled(), !c.placed) << c.behind;
    Run(1.1f);
    if (c.placed) {
      EXPECT_LT(Flat(unit.transform().position(), Hero().transform.position() + engine::Vec3{0, 0, 1}), 0.8f);
    }
    engine_->Destroy(unit.gameObject().parent());
    Frames(1);
  }
}

TEST_F(ArmyWorld, CasterBoltHurtsTheFirstEnemyInTheAllyStyleOnly) {
  auto& unit = RaiseAs<RevivedMage>(kMage, "RevivedMage", {0, 0, -4});
  engine::GameObject& near = Enemy({0, 0, 2});
  engine::GameObject& far = Enemy({0, 0, 4}, false);
  // Aims at the near enemy. The far one stands 2 behind it on the same line, where a bolt that
  // went on through the first would reach it.
  Targeting().idxAtk = 0;
  Run(2);
  Probe* first = near.children()[1]->GetComponent<Probe>();
  ASSERT_FALSE(first->damageSet.empty());
  EXPECT_FLOAT_EQ(first->damageSet[0], unit.dmg);
  EXPECT_FLOAT_EQ(first->styles[0], 1);
  EXPECT_TRUE(far.children()[1]->GetComponent<Probe>()->damageSet.empty());
  // Every bolt that ended went back to its queue.
  size_t idle = ObjectPooler::inst->poolDictionary.find("RevMageBolt")->second.size();
  size_t copies = ObjectPooler::GetAllPools("RevMageBolt").size();
  size_t flying = 0;
  for (engine::GameObject* bolt : ObjectPooler::GetAllPools("RevMageBolt")) flying += bolt->activeSelf() ? 1 : 0;
  // Each copy must be either queued or active. One switched off without being queued would leave
  // the sum short, and one queued twice would make it too large.
  EXPECT_EQ(idle + flying, copies);
}

TEST_F(ArmyWorld, BetrayerRingsEightNovasFortyFiveDegreesApartEachToldItsDamage) {
  ProbePool("PoisionNova");
  auto& unit = RaiseAs<RevivedBossBetrayer>(9, "RevivedBossBetrayer");
  Enemy({0, 0, 6});
  Run(1.2f);
  std::vector<float> yaws;
  int told = 0;
  for (engine::GameObject* nova : ObjectPooler::GetAllPools("PoisionNova")) {
    Probe* probe = nova->GetComponent<Probe>();
    // Copies that were not fired have heard no damage and are passed over.
    if (probe == nullptr || probe->damage.empty()) continue;
    ASSERT_EQ(probe->damage.size(), 1u);
    EXPECT_FLOAT_EQ(probe->damage[0], unit.dmg);
    told += 1;
    // The difference of two yaws can be negative, and adding 720 brings it above zero before the
    // remainder: 10 - 55 = -45 becomes 675 and then 315.
    yaws.push_back(std::fmod(nova->transform.eulerAngles().y - unit.transform().eulerAngles().y + 720.0f, 360.0f));
  }
  EXPECT_EQ(told, 8);
  // The pool's order need not follow the angles, so the yaws are sorted before each is held
  // against its multiple of 45.
  std::sort(yaws.begin(), yaws.end());
  for (size_t i = 0; i < yaws.size(); ++i) EXPECT_NEAR(yaws[i], 45.0f * static_cast<float>(i), 0.5f);
}

TEST_F(ArmyWorld, DarkCaptainsStormIsToldItsLifetimeBeforeItsDamage) {
  ProbePool("PotatoStorm");
  auto& unit = RaiseAs<RevivedBossDark>(14, "RevivedBossDark");
  Enemy({0, 0, 6});
  Run(1.2f);
  int storms = 0;
  for (Probe* probe : Probes("PotatoStorm")) {
    if (probe->order.empty()) continue;
    ++storms;
    // The whole sequence is compared, so a swapped order or a repeated message fails as well.
    EXPECT_EQ(probe->order, (std::vector<std::string>{msg::TimeSet, msg::Damage}));
    EXPECT_EQ(probe->timeSet, std::vector<int>{4});
    EXPECT_FLOAT_EQ(probe->damage[0], unit.dmg);
  }
  EXPECT_EQ(storms, 1);
}

TEST_F(ArmyWorld, MageGolemWithoutAReadableTargetDropsNoMeteorButSpendsItsCooldown) {
  ProbePool("RevGolemBolt");
  auto& unit = RaiseAs<RevivedMageGolem>(3, "RevivedMageGolem");
  Enemy({0, 0, 6});
  Targeting().idxAtk = 5;  // past the end of the list
  Run(1.5f);
  for (Probe* probe : Probes("RevGolemBolt")) EXPECT_TRUE(probe->damage.empty());
  // The attack counts as made although nothing was dropped, so an unreadable target does not lead
  // to a new try every frame.
  EXPECT_FALSE(unit.canAtk);
  // The unit goes on working: back on a readable target it drops a meteor.
  Targeting().idxAtk = 0;
  // Made ready by hand to avoid waiting out the cooldown; the few frames that follow leave time
  // for one meteor.
  unit.canAtk = true;
  Frames(4);
  int meteors = 0;
  // Adds up the damage messages of all copies, so a single meteor told its damage twice would fail
  // too.
  for (Probe* probe : Probes("RevGolemBolt")) meteors += static_cast<int>(probe->damage.size());
  EXPECT_EQ(meteors, 1);
}

}  // namespace
}  // namespace game::testing
