// The summon altar's numbers on their own: command costs and batches, level
// costs and caps, the awakening rolls and locks, the kills a summon stat point
// needs.
#include <gtest/gtest.h>

#include <array>

#include "army/altar/AltarRules.h"
#include "platform/runtime/random.h"
#include "state/ArtifactRecord.h"

namespace game {
namespace {

using namespace altar;

TEST(AltarRulesTest, CommandCostFollowsZoneRoleGradeAndTheDiscount) {
  struct Case {
    int kind, grade;
    float discount, cost;
  };
  const Case cases[] = {
      {0, 0, 1, 10},               // zone 0, role 0
      {2, 0, 1, 11},               // role 2: + z + 1
      {3, 0, 1, 12},               // role 3: + z + 2
      {4, 0, 1, 31},               // a captain: 30 + z + 1
      {14, 0, 1, 30 * 1.96f + 3},  // a zone-2 captain
      {0, 2, 1, 50},               // grade 2: x 5
      {0, 0, 0.97f, 9.7f},         // ten levels of the command artifacts
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    EXPECT_NEAR(UnitCost(c.kind, c.grade, c.discount), c.cost, 1e-3f);
  }
}

TEST(AltarRulesTest, BatchPlacesWhatTheCommandCoversUpToTwenty) {
  struct Case {
    float command;
    int kind, grade, units;
  };
  const Case cases[] = {
      {70, 0, 0, 7},     // enough for 7
      {79.9f, 0, 0, 7},  // not quite 8
      {250, 0, 0, 20},   // enough for 25: capped at 20
      {9.9f, 0, 0, 0},   // not one
      {150, 0, 2, 3},    // grade 2 costs 50 a unit
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    EXPECT_EQ(BatchSize(c.command, c.kind, c.grade, 1), c.units);
  }
}

TEST(AltarRulesTest, LevelCostsCapsAndBatches) {
  EXPECT_EQ(LevelCost(0), 10);
  EXPECT_EQ(LevelCost(1), 11);
  EXPECT_EQ(LevelCost(14), 124);  // a zone-2 captain: 2^2 x 30 + 4
  EXPECT_EQ(LevelCost(43), 256 * 10 + 3);
  EXPECT_EQ(LevelCap(1), 200);
  EXPECT_EQ(LevelCap(10), 400);
  EXPECT_EQ(LevelCap(40), 800);
  EXPECT_EQ(LevelCap(160), 1200);
  EXPECT_EQ(LevelCap(7), 0);
  struct Case {
    float stones;
    int cost, level, cap, levels;
  };
  const Case cases[] = {
      {1999, 10, 0, 200, 199},     // 1,990 spent, 9 left
      {2000, 10, 0, 200, 200},     // all the way
      {50 * 7684.f, 7684, 900, 1200, 50},
      {300 * 7684.f, 7684, 900, 1200, 300},
      {1e9f, 7684, 900, 1200, 300},  // stops at the cap
      {9, 10, 0, 200, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stones);
    EXPECT_EQ(LevelsAffordable(c.stones, c.cost, c.level, c.cap), c.levels);
  }
}

TEST(AltarRulesTest, PreviewFollowsTheBestGradeLevelAndGrade) {
  const ArtifactRecord artifacts;
  SummonStatArray points{};
  points[3] = 10;
  points[4] = 5;
  // Zone 0 role 0, best grade S, level 100, grade 1: (0.2 x 5 + 1) x 50 x (5 + 1).
  const Preview p = PreviewOf(0, 5, 100, 1, points, artifacts);
  EXPECT_NEAR(p.hp, 2 * 50 * 6, 1e-2f);
  EXPECT_NEAR(p.atk, 2 * 5 * 6, 1e-3f);
  EXPECT_NEAR(p.move, 1.02f, 1e-5f);
  EXPECT_NEAR(p.speed, 1.01f, 1e-5f);
  EXPECT_NEAR(PreviewOf(9, 0, 0, 0, {}, artifacts).hp, 450 * 1.7f, 1e-2f);
}

TEST(AltarRulesTest, AwakeningRollsFollowTheirTableLocksAndLevels) {
  struct Roll {
    int r, value;
  };
  for (const Roll& c : {Roll{0, 1}, Roll{74, 1}, Roll{75, 2}, Roll{89, 2}, Roll{90, 3}, Roll{95, 3}, Roll{96, 4},
                        Roll{98, 4}, Roll{99, 5}}) {
    EXPECT_EQ(RollValue(c.r), c.value) << c.r;
  }
  EXPECT_EQ(RollCost(0, 0, 0), 1);
  EXPECT_EQ(RollCost(1, 0, 1), 3);
  EXPECT_EQ(AwakeningLevel(0), 50);
  EXPECT_EQ(AwakeningLevel(2), 150);
  struct Locks {
    int l0, l1, l2, level;
    bool nothing;
  };
  const Locks locks[] = {
      {1, 0, 1, 120, false},  // attack alone is rolled
      {0, 1, 0, 60, false},   // hit points alone
      {1, 0, 0, 60, true},    // hit points is all the level opens
      {1, 1, 0, 120, true},
      {1, 1, 0, 150, false},
      {1, 1, 1, 40, true},    // all locked: before the level test
      {0, 0, 0, 40, false},   // the level test refuses it
  };
  for (const Locks& c : locks) {
    EXPECT_EQ(NothingToRoll(c.l0, c.l1, c.l2, c.level), c.nothing) << c.l0 << c.l1 << c.l2 << " " << c.level;
  }
  EXPECT_EQ(AwakeningLabel(1, LabelForm::Page), "<color=green>(X 1.4)");
  EXPECT_EQ(AwakeningLabel(5, LabelForm::Roll), "<color=green>(X3)");
  EXPECT_EQ(AwakeningLabel(2, LabelForm::Plain), "(X 1.8)");
  EXPECT_EQ(AwakeningLabel(6, LabelForm::Page), "");
}

TEST(AltarRulesTest, ManyRollsComeUpSeventyFiveFifteenSixThreeOne) {
  engine::Random::Seed(37);
  std::array<int, 6> seen{};
  constexpr int kRolls = 100000;
  for (int i = 0; i < kRolls; ++i) ++seen[static_cast<size_t>(RollValue(engine::Random::Range(0, 100)))];
  const double shares[] = {0, 0.75, 0.15, 0.06, 0.03, 0.01};
  for (int v = 1; v <= 5; ++v) EXPECT_NEAR(seen[static_cast<size_t>(v)] / double(kRolls), shares[v], 0.006) << v;
}

TEST(AltarRulesTest, EachStatPointNeedsMoreKills) {
  const int needed[][2] = {{0, 0}, {1, 0}, {2, 3}, {3, 9}, {4, 18}, {5, 30}, {10, 135}};
  for (const auto& c : needed) EXPECT_EQ(KillsNeeded(c[0]), c[1]) << c[0];
}

}  // namespace
}  // namespace game
