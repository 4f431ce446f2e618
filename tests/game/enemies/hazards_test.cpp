// The stage traps on the shipped world: the laser's and the skull's cycles
// on their timings, and the contact pieces that hurt only the hero.
#include <gtest/gtest.h>

#include <cmath>

#include "campaign/labyrinth/AreaBuilder.h"
#include "campaign/labyrinth/Labyrinth.h"
#include "campaign/map/MapScore.h"
#include "core/pool/ObjectPooler.h"
#include "enemies/hazards/SkullAttack.h"
#include "enemies/hazards/Laser.h"
#include "enemies/hazards/LaserDmg.h"
#include "enemies/hazards/LaserHit.h"
#include "enemies/hazards/TrapBuilders.h"
#include "platform/runtime/time.h"
#include "platform/world/collider.h"
#include "platform/world/nav_agent.h"
#include "platform/world/rigid_body.h"
#include "../hero/hero_fixture.h"

namespace game::testing {
namespace {

using engine::Vec3;

// Builds laser, skull and floor traps in the hero's world and checks when their parts show and
// whom they hurt. The cycle tests step frame by frame through ShownAt, which counts time in
// clock_, so sample times must rise within a test and a plain Run goes uncounted. The contact
// tests move bodies in and out of a trap and read data->currentHp. The last test compares the
// traps standing in the built world with the authored labyrinth.
class HazardTest : public HeroWorld {
 protected:
  void SetUp() override {
    HeroWorld::SetUp();
    QuietFight({0, 0, -30});
    // With 1000 hit points the expected losses are round numbers: 5 percent is 50, and a floor of
    // 30 a second cannot empty the hero within a test.
    data->maxHp = data->currentHp = 1000;
  }
  // Runs to `t` seconds after `start` (in frames) and tells whether `part`
  // is shown then.
  bool ShownAt(engine::GameObject& part, float t) {
    // Half a frame of slack ends the loop on the frame nearest `t` despite rounding in the summed
    // clock. A `t` already passed runs no frame and reads the part as it is now.
    while (clock_ + kFrame / 2 < t) {
      Frame();
      clock_ += kFrame;
    }
    return part.activeSelf();
  }
  engine::GameObject& Child(engine::GameObject& root, int i) { return root.transform.GetChild(i)->gameObject(); }
  float clock_ = 0;
};

struct Moment {
  float t;
  bool shown;
};

// The samples bracket half-second warnings from 2, 3 and 4 s, then a beam from 5 to 5.5 s. The
// next beams at 10.5 and 16 s give the period of 5.5.
TEST_F(HazardTest, LaserWarnsThreeTimesFiresAtFiveSecondsAndThenEveryFiveAndAHalf) {
  engine::GameObject& laser = BuildLaserTrap(*engine_, nullptr, {20, 0, 20}, 2);
  engine::GameObject& warning = Child(laser, 1);
  engine::GameObject& core = Child(laser, 2);
  const Moment warnings[] = {{1.9f, false}, {2.1f, true},  {2.4f, true},  {2.6f, false}, {3.1f, true},
                             {3.6f, false}, {4.1f, true},  {4.6f, false}, {4.9f, false}};
  for (const Moment& m : warnings) EXPECT_EQ(ShownAt(warning, m.t), m.shown) << "warning at " << m.t;
  // The laser keeps the third aim: toward the hero at height 2.
  const Vec3 facing = laser.transform.forward();
  const Vec3 to = hero->transform.position() - laser.transform.position();
  // Dividing by the ground-plane length drops any vertical tilt, so only the compass heading is
  // compared.
  const float flat = std::sqrt(facing.x * facing.x + facing.z * facing.z);
  EXPECT_NEAR(facing.x / flat, to.x / std::sqrt(to.x * to.x + to.z * to.z), 0.01f);
  EXPECT_NEAR(facing.z / flat, to.z / std::sqrt(to.x * to.x + to.z * to.z), 0.01f);
  // The clock carries on from 4.9 s, where the warning samples ended; these times still count from
  // the start of the test.
  const Moment cores[] = {{4.95f, false}, {5.05f, true}, {5.45f, true}, {5.55f, false},
                          {10.45f, false}, {10.55f, true}, {11.05f, false}, {16.05f, true}};
  for (const Moment& m : cores) EXPECT_EQ(ShownAt(core, m.t), m.shown) << "core at " << m.t;
}

// Marks show for half a second from 4, 5 and 6 s and the skull from 7 to 8 s; the next strike at
// 15 s gives the period of 8.
TEST_F(HazardTest, SkullMarksAtFourStrikesAtSevenThenEveryEightAndRestartsWhenSwitchedOn) {
  engine::GameObject& room = engine_->CreateObject("Room");
  engine::GameObject& trap = BuildSkullTrap(*engine_, &room, {20, 0, 20}, 2);
  engine::GameObject& danger = Child(trap, 0);
  engine::GameObject& skull = Child(trap, 1);
  const Moment marks[] = {{3.95f, false}, {4.05f, true}, {4.55f, false}, {5.05f, true},
                          {5.55f, false}, {6.05f, true}, {6.55f, false}};
  for (const Moment& m : marks) EXPECT_EQ(ShownAt(danger, m.t), m.shown) << "mark at " << m.t;
  const Moment strikes[] = {{6.95f, false}, {7.05f, true},  {7.95f, true},
                            {8.05f, false}, {14.95f, false}, {15.05f, true}};
  for (const Moment& m : strikes) EXPECT_EQ(ShownAt(skull, m.t), m.shown) << "skull at " << m.t;

  // A room left and entered again: a fresh cycle from the start.
  room.SetActive(false);
  Run(0.1f);
  // The last sample, at 15.05 s, caught the skull in mid-strike, so it is hidden by hand before
  // the room comes back.
  skull.SetActive(false);
  room.SetActive(true);
  // The pause was not counted in clock_; zeroing it here makes the next times count from the
  // moment the room is switched on.
  clock_ = 0;
  EXPECT_FALSE(ShownAt(danger, 3.95f));
  // This tells a restart from a resume: a cycle carried on from 15.05 s would reach its next mark
  // at 20 s, 4.95 s from now, and still be hidden here.
  EXPECT_TRUE(ShownAt(danger, 4.05f));
}

TEST_F(HazardTest, LaserDmgTakesFivePercentOncePerEntryAndStopsTheWalk) {
  engine::GameObject& trap = engine_->CreateObject("Beam");
  trap.transform.SetPosition({10, 0, 10});
  engine::Collider& box = trap.AddComponent<engine::Collider>();
  box.SetBox({2, 3, 2});
  box.SetTrigger(true);
  trap.AddComponent<LaserDmg>();
  // Other sparks may already be out of the pool, so the later check counts from this base.
  const int sparks = InUse("Hit");
  hero->transform.SetPosition({10, 0, 10});
  Run(1.0f);
  EXPECT_FLOAT_EQ(data->currentHp, 950) << "once, however long he stays";
  EXPECT_FALSE(movement->agent->enabled());
  EXPECT_EQ(InUse("Hit"), sparks + 1);
  hero->transform.SetPosition({10, 0, -20});
  // The hero needs some physics steps outside for the exit to register; otherwise his return would
  // not count as a new entry.
  Run(0.2f);
  hero->transform.SetPosition({10, 0, 10});
  Run(0.2f);
  // The share is taken from the maximum: 5 percent of the 950 left would give 902.5, not 900.
  EXPECT_FLOAT_EQ(data->currentHp, 900) << "again on the next entry";

  // An ally walking in is not hurt and the hero's record is untouched.
  hero->transform.SetPosition({10, 0, -20});
  Run(0.2f);
  engine::GameObject& ally = engine_->CreateObject("Ally");
  ally.SetTag("Summon");
  ally.transform.SetPosition({10, 0, 10});
  ally.AddComponent<engine::RigidBody>().SetKinematic(true);
  ally.AddComponent<engine::Collider>().SetSphere(0.5f);
  Run(0.2f);
  // The hero stands outside the beam, so a change here could only come from the ally's entry.
  EXPECT_FLOAT_EQ(data->currentHp, 900);
}

TEST_F(HazardTest, LaserHitDrainsTheHeroPerSecondOfContactAndNeverAMonster) {
  BuildTrapFloor(*engine_, nullptr, {-10, 0, 10}, {4, 0, 4}, 30);
  engine::GameObject& monster = engine_->CreateObject("Body");
  monster.SetTag("Monster");
  monster.transform.SetPosition({-10, 0, 10});
  monster.AddComponent<engine::RigidBody>().SetKinematic(true);
  monster.AddComponent<engine::Collider>().SetSphere(0.5f);
  Run(1.0f);
  EXPECT_FLOAT_EQ(data->currentHp, 1000) << "a monster in the trap drains nothing";

  monster.SetActive(false);
  hero->transform.SetPosition({-10, 0, 10});
  // Contact is already under way before the starting value is read, so the measured second holds
  // no approach time.
  Run(0.1f);
  const float start = data->currentHp;
  // Damage comes in whole physics steps, and one step more or less may fall inside this second;
  // the tolerance below is one step's drain.
  Run(1.0f);
  // 30 a second, in steps of the physics rate.
  EXPECT_NEAR(start - data->currentHp, 30, 30 * engine::Time::fixedDeltaTime() + 0.01f);
}

TEST_F(HazardTest, EveryAuthoredTrapStandsInItsRoomOfTheShippedWorld) {
  int traps = 0;
  for (const LabyrinthArea& area : Labyrinth::Shipped().areas) {
    engine::GameObject* areaObject = MapScore::Instance().startPoint[static_cast<size_t>(area.index)].get();
    ASSERT_NE(areaObject, nullptr);
    for (size_t r = 0; r < area.rooms.size(); ++r) {
      // Area index, room index and hazard index address both the authored data and the built
      // children, so this relies on the builder keeping the authored order.
      engine::GameObject& room = *areaObject->children()[AreaBuilder::kRoomsChild]->children()[r];
      engine::GameObject& group = *room.children()[AreaBuilder::kTrapsChild];
      ASSERT_EQ(group.name(), "Traps");
      const std::vector<LabyrinthHazard>& authored = area.rooms[r].hazards;
      // Sizes must match before the loop indexes the children by the authored count.
      ASSERT_EQ(group.children().size(), authored.size()) << area.index << "/" << r;
      for (size_t i = 0; i < authored.size(); ++i) {
        engine::GameObject& trap = *group.children()[i];
        const LabyrinthHazard& h = authored[i];
        EXPECT_NEAR(trap.transform.position().x, h.at.x, 0.01f);
        EXPECT_NEAR(trap.transform.position().z, h.at.z, 0.01f);
        switch (h.trap) {
          case LabyrinthTrap::Laser:
            ASSERT_NE(trap.GetComponent<Laser>(), nullptr);
            EXPECT_FLOAT_EQ(trap.GetComponent<Laser>()->attackTime, h.value);
            break;
          case LabyrinthTrap::Skull:
            ASSERT_NE(trap.GetComponent<SkullAttack>(), nullptr);
            EXPECT_FLOAT_EQ(trap.GetComponent<SkullAttack>()->attackTime, h.value);
            break;
          case LabyrinthTrap::Floor:
            ASSERT_NE(trap.GetComponent<LaserHit>(), nullptr);
            EXPECT_EQ(trap.GetComponent<LaserHit>()->TrapDmg, static_cast<int>(h.value));
            break;
        }
        ++traps;
      }
    }
  }
  // Without this the test would pass on a labyrinth that authors no hazards at all.
  EXPECT_GT(traps, 0);
}

}  // namespace
}  // namespace game::testing
