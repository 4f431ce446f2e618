// Auto battle through the shipped areas, as a player with a large army plays
// it: every area is entered from the stage map and finished by auto battle
// and auto-move alone (the story's lines tapped away as they come), and a tap
// on the floor in the middle of a fight leaves auto battle fighting on once
// its walk ends.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "army/AlliedTwin.h"
#include "army/units/RaisedUnit.h"
#include "campaign/labyrinth/Labyrinth.h"
#include "enemies/fsm/FsmBase.h"
#include "game/campaign/story/story_fixture.h"
#include "hero/UnitHolder.h"
#include "platform/ui/ui_find.h"
#include "platform/world/camera.h"
#include "platform/world/collider.h"

namespace game::testing {
namespace {

class AutoBattleTest : public StoryTest {
 protected:
  AutoBattleTest() { options_.seed = 11; }

  void SetUp() override {
    StoryTest::SetUp();
    // Auto battle unlocked (the town's word), auto-move on, auto raising off:
    // the fallen wait to be raised where they lie.
    stored_.insert({{"auto", "1"}, {"optionMove", "1"}, {"auto2", "0"}});
    Seed(stored_);
    StartWorld();
    ASSERT_TRUE(Registry().isAuto2);
    // The hero never falls (PlayOn tops him up).
    Record().maxHp = Record().currentHp = 1e9f;
    Record().PlayerLv = 30;
  }

  // `n` raised units of mixed kinds standing round the hero, then enough
  // command left for every fallen enemy to be offered (and wait).
  void RaiseArmy(int n) {
    const engine::Vec3 at = Hero().transform.position();
    for (int i = 0; i < n; ++i) {
      engine::GameObject* group = MakeUnitGroup(*engine_, UnitHolder(), i % 6);
      ASSERT_NE(group, nullptr);
      engine::GameObject& unit = *group->children()[0];
      const engine::Vec3 p = at + engine::Vec3{static_cast<float>(i % 6) - 2.5f, 0, -1.5f - static_cast<float>(i / 6)};
      group->transform.SetPosition(p);
      unit.transform.SetPosition(p);
      unit.SetActive(true);
    }
    Record().control = Record().currentControl = 4000;
    Run(1);
  }

  // Raised units standing (alive, switched on).
  int ArmyStanding() {
    int standing = 0;
    for (engine::GameObject* group : UnitHolder()->children()) {
      if (group->children().empty()) continue;
      engine::GameObject* unit = group->children()[0];
      const RaisedUnit* u = UnitOf(*unit);
      if (u && unit->activeInHierarchy() && !u->dead) ++standing;
    }
    return standing;
  }

  // Fallen enemies lying to be raised (under the holder of units, as their
  // death leaves them), and how many solid colliders they still have.
  std::pair<int, int> LyingBodies() {
    int lying = 0, solid = 0;
    for (engine::GameObject* root : UnitHolder()->children()) {
      for (FsmBase* fsm : root->GetComponentsInChildren<FsmBase>()) {
        if (!fsm->dead) continue;
        ++lying;
        for (engine::Collider* c : fsm->gameObject().GetComponents<engine::Collider>()) solid += c->isTrigger() ? 0 : 1;
      }
    }
    return {lying, solid};
  }

  // The army kept whole: the later areas' enemies would fell units of the
  // first kinds at once.
  void KeepArmy() {
    for (engine::GameObject* group : UnitHolder()->children()) {
      if (group->children().empty()) continue;
      if (RaisedUnit* u = UnitOf(*group->children()[0]); u && !u->dead) u->currentHp = 1e9f;
    }
  }

  // Plays on for 0.25 s as the player would: a story line is tapped away
  // after its pause, a level-up panel's card chosen.
  void PlayOn(float seconds = 0.25f) {
    Record().currentHp = Record().maxHp;
    if (fullMana_) Record().currentBullet = Record().bullet;
    KeepArmy();
    if (engine::GameObject* panel = Record().levelUp.get(); panel && panel->activeSelf()) {
      // It closes with a card, once its default has come.
      if ((levelUpWait_ += seconds) >= 3.25f) {
        levelUpWait_ = 0;
        engine::ui::Click(*engine_, "levelUp/Reel0");
      }
    } else {
      levelUpWait_ = 0;
    }
    if (Shown(Director().self) || engine::Time::timeScale() == 0) {
      if ((storyWait_ += seconds) >= 1.25f) {
        storyWait_ = 0;
        Tap();
      }
    } else {
      storyWait_ = 0;
    }
    Run(seconds);
  }

  // Where the hero stands when an area did not finish, for the message.
  std::string WhereHeIs(int area) {
    const engine::Vec3 p = Hero().transform.position();
    const LabyrinthArea& authored = Labyrinth::Shipped().areas[static_cast<size_t>(area)];
    std::string at = "hero at (" + std::to_string(static_cast<int>(p.x)) + ", " + std::to_string(static_cast<int>(p.z)) + ")";
    for (size_t r = 0; r < authored.rooms.size(); ++r) {
      const LabyrinthRoom& room = authored.rooms[r];
      if (room.floor.Contains(p.x, p.z)) at += " in room " + std::to_string(r);
      for (size_t k = 0; k < room.sides.size(); ++k) {
        if (room.sides[k].floor.Contains(p.x, p.z)) at += " in side part " + std::to_string(k + 1) + " of room " + std::to_string(r);
      }
    }
    for (size_t w = 0; w < authored.ways.size(); ++w) {
      const LabyrinthRect& f = authored.ways[w].floor;
      if (p.x >= f.minX && p.x <= f.maxX && p.z >= f.minZ && p.z <= f.maxZ) at += " in way " + std::to_string(w);
    }
    return at + ", " + std::to_string(Registry().MonsterList.size()) + " enemies listed, " +
           std::to_string(ArmyStanding()) + " units standing";
  }

  // Stored before the world starts.
  std::map<std::string, std::string> stored_;
  float storyWait_ = 0, levelUpWait_ = 0;
  bool fullMana_ = false;
};

// ---- a tap in the middle of a fight ----

// The player taps the floor while auto battle shoots at the room's enemies,
// between two shots. The arrival check's attack cuts the tap's walk short
// while the shot still cools down; the walk must end there, and auto battle
// fight on to the area's finish (the target passes waited for good for an
// arrival that never came, and the hero stood among the enemies).
TEST_F(AutoBattleTest, ATapOnTheFloorBetweenTwoShotsLeavesAutoBattleFightingOn) {
  PlayerMovement& movement = PlayerMovement::Instance();
  Choose(0);
  Map().Go(0);
  // Into the first room's fight, up to a moment between two shots at a
  // target, the hero free to walk.
  bool between = false;
  for (float t = 0; t < 10 && !between; t += kFrame) {
    Record().currentHp = Record().maxHp;
    Frame();
    between = Registry().idxAtk != -1 && Registry().isAtk && Registry().atkTime > 0.2f &&
              Registry().atkTime < 1.0f && !movement.dontMove && Registry().MonsterList.size() >= 2;
  }
  ASSERT_TRUE(between) << "no fight in the first room";
  const int enemies = static_cast<int>(Registry().MonsterList.size());
  const LabyrinthRect& room = Labyrinth::Shipped().areas[0].rooms[0].floor;
  const engine::Vec3 floor{room.CenterX() + 2, 0, room.CenterZ()};
  const engine::Vec3 p = movement.cameraSet->WorldToScreenPoint(floor);
  WorldTest::Tap(p.x, p.y);
  ASSERT_TRUE(movement.moving) << "the tap started a walk";
  Run(0.5f);
  EXPECT_FALSE(movement.moving) << "the walk cut short by the next attack is over";
  // Auto battle fights on: the room's enemies fall, the hero goes on
  // through the area to its finish.
  for (float t = 0; t < 60 && !Stage().finishPanel->activeSelf(); t += 0.25f) PlayOn();
  EXPECT_LT(static_cast<int>(Registry().MonsterList.size()), enemies);
  EXPECT_TRUE(Stage().finishPanel->activeSelf()) << WhereHeIs(0);
}

// ---- the sweep: every area by auto battle with a large army ----

// An area of the sweep, under the fixture's seed (0) or another one.
struct SweepCase {
  int area = 0;
  uint32_t seed = 0;
};

void PrintTo(const SweepCase& c, std::ostream* os) { *os << "area " << c.area << ", seed " << c.seed; }

// Area `GetParam().area`, reached as a player reaches it: the areas before it
// cleared, its own story waiting (it plays on entry where it has one).
class AutoBattleSweep : public AutoBattleTest, public ::testing::WithParamInterface<SweepCase> {
 protected:
  AutoBattleSweep() {
    const int area = GetParam().area;
    if (GetParam().seed != 0) {
      options_.seed = GetParam().seed;
    } else if (const char* seed = std::getenv("AUTO_BATTLE_SWEEP_SEED")) {
      // A local run may sweep every area under another seed:
      // AUTO_BATTLE_SWEEP_SEED=5 ctest -R Areas/AutoBattleSweep
      options_.seed = static_cast<uint32_t>(std::strtoul(seed, nullptr, 10));
    }
    for (int a = 0; a < area; ++a) stored_["tut" + std::to_string(a)] = "3";
    if (area > 0) stored_["tut" + std::to_string(area)] = "1";
  }
};

// What a player met: idle allies in the mouth of a way wedged the hero for
// good, bodies waiting to be raised stopped his shots, and the wall beside a
// way's mouth threw him back each time his path brushed its corner (the mesh
// let his body touch it), so a run never finished. Thirty units strong,
// every fallen enemy left lying to be raised, the area is finished by auto
// battle and auto-move alone.
TEST_P(AutoBattleSweep, ALargeArmyFinishesTheArea) {
  constexpr int kArmy = 30;
  constexpr float kLimit = 150;  // game seconds; a wedged hero stood 300-550 s
  const int area = GetParam().area;
  // The fights are not what this weighs: the hero hits hard and never runs
  // short of mana.
  Record().dmg = 1e9f;
  Record().attackspeed = 1.8f;
  fullMana_ = true;
  for (int a = 0; a < area; ++a) Map().Score[static_cast<size_t>(a)] = 3;
  RaiseArmy(kArmy);
  ASSERT_EQ(ArmyStanding(), kArmy);
  Choose(area);
  Map().Go(0);
  ASSERT_EQ(Map().GoingStage, area);
  float t = 0;
  for (; t < kLimit && !Stage().finishPanel->activeSelf(); t += 0.25f) PlayOn();
  // A closing story line (the last area's) shows over the finish.
  for (int i = 0; i < 20 && Shown(Director().self); ++i) PlayOn();
  ASSERT_TRUE(Stage().finishPanel->activeSelf()) << "not finished in " << t << " s: " << WhereHeIs(area);
  EXPECT_GT(Map().Score[static_cast<size_t>(area)], 0) << "finished in " << t << " s";
  EXPECT_EQ(ArmyStanding(), kArmy) << "the army stays with the hero";
  // The fallen lie in the hero's way, none of them solid.
  const std::pair<int, int> bodies = LyingBodies();
  EXPECT_GT(bodies.first, 0) << "bodies wait to be raised";
  EXPECT_EQ(bodies.second, 0) << "solid colliders on the bodies waiting to be raised";
}

std::vector<SweepCase> EveryArea() {
  std::vector<SweepCase> cases;
  for (int area = 0; area < MapScore::kAreas; ++area) cases.push_back({area, 0});
  return cases;
}

std::string SweepName(const ::testing::TestParamInfo<SweepCase>& info) {
  const SweepCase& c = info.param;
  return "Area" + std::to_string(c.area) + (c.seed != 0 ? "Seed" + std::to_string(c.seed) : "");
}

INSTANTIATE_TEST_SUITE_P(Areas, AutoBattleSweep, ::testing::ValuesIn(EveryArea()), SweepName);

// Under these seeds the hero's path into area 27's last room brushed the
// corner of its gate's mouth: thrown back by the wall at every try, he stood
// there for good.
INSTANTIATE_TEST_SUITE_P(Seeds, AutoBattleSweep, ::testing::Values(SweepCase{27, 3}, SweepCase{27, 4}), SweepName);

}  // namespace
}  // namespace game::testing
