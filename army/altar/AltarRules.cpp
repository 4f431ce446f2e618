/*
 * Computes the altar's prices, limits, displayed strengths and roll results from plain numbers,
 * keeping no state between calls. Costs start from CostFactor and are scaled by grade and
 * discount, and BatchSize and LevelsAffordable turn a budget into a count. PreviewOf alone reads
 * the artifact record.
 */
#include "army/altar/AltarRules.h"

#include <cmath>

#include "army/units/Command.h"
#include "state/ArtifactEffects.h"
#include "state/ArtifactRecord.h"

namespace game::altar {

namespace {

struct RoleBase {
  float hp, atk, move;
};
constexpr RoleBase kRoleBase[5] = {{50, 5, 1.0f}, {40, 4, 0.9f}, {70, 4, 1.1f}, {50, 6, 1.0f}, {450, 20, 1.1f}};

}  // namespace

float CostFactor(int kind) { return CommandValue(kind, 30); }

float UnitCost(int kind, int grade, float discount) {
  return CostFactor(kind) * static_cast<float>(2 * grade + 1) * discount;
}

int BatchSize(float command, int kind, int grade, float discount) {
  const float factor = CostFactor(kind);
  for (int n = 1; n <= kBatch; ++n) {
    // The first count that cannot be paid ends the search: with 100 command, factor 10, grade 1
    // and discount 1 a unit costs 30, so n = 4 fails at 120 and 3 is returned.
    if (command < factor * static_cast<float>(n * (2 * grade + 1)) * discount) return n - 1;
  }
  return kBatch;
}

int LevelCost(int kind) {
  // Doubles with each zone: kind 12 is zone 2, role 2 and costs 4 x 10 + 2 = 42; captain 14 costs
  // 4 x 30 + 4 = 124.
  const int step = 1 << ZoneOf(kind);
  return IsCaptain(kind) ? step * 30 + RoleOf(kind) : step * 10 + RoleOf(kind);
}

int LevelCap(int hard) {
  switch (hard) {
    case 1: return kOpenCap;
    case 10: return 400;
    case 40: return 800;
    case 160: return 1200;
    default: return 0;
  }
}

int LevelsAffordable(float stones, int cost, int level, int cap) {
  const int room = cap - level;
  if (room <= 0) return 0;
  const float each = static_cast<float>(cost);
  // Full room is settled here, so the loop need only count to room - 1. With 35 stones, cost 10
  // and room 5 it stops at 3.
  if (stones >= each * static_cast<float>(room)) return room;
  int n = 0;
  while (n + 1 < room && stones >= each * static_cast<float>(n + 1)) ++n;
  return n;
}

Preview PreviewOf(int kind, int bestGrade, int level, int grade, const SummonStatArray& points,
                  const ArtifactRecord& artifacts) {
  const RoleBase& base = kRoleBase[RoleOf(kind)];
  // A grade weighs as much as 400 levels. Kind 0 at level 100 with both grades 0 has scale 2, so
  // 100 hit points and 10 attack.
  const float scale = (0.2f * static_cast<float>(bestGrade) + 1) * std::pow(1.7f, static_cast<float>(ZoneOf(kind))) *
                      (static_cast<float>(level + 400 * grade) * 0.01f + 1);
  Preview p;
  p.hp = scale * base.hp;
  p.atk = scale * base.atk;
  p.move = base.move + 0.002f * static_cast<float>(points[3]) +
           0.002f * static_cast<float>(ArtifactLevels(artifacts, ArtifactEffect::kAllyMoveSpeed));
  p.speed = 1 + 0.002f * static_cast<float>(points[4]) +
            0.002f * static_cast<float>(ArtifactLevels(artifacts, ArtifactEffect::kAllyAttackSpeed));
  return p;
}

std::string AwakeningLabel(int value, LabelForm form) {
  static const char* const kFactors[] = {"1.4", "1.8", "2.2", "2.6", "3"};
  // Has to come before the lookup, since value - 1 indexes five entries.
  if (ShownAwakening(value) == 0) return "";
  const std::string factor = kFactors[value - 1];
  switch (form) {
    case LabelForm::Page: return "<color=green>(X " + factor + ")";
    case LabelForm::Plain: return "(X " + factor + ")";
    case LabelForm::Roll: return "<color=green>(X" + factor + ")";
  }
  return "";
}

int RollValue(int r) {
  if (r < 75) return 1;
  if (r < 90) return 2;
  if (r < 96) return 3;
  if (r < 99) return 4;
  return 5;
}

bool NothingToRoll(int lock0, int lock1, int lock2, int level) {
  if (lock0 + lock1 + lock2 == 3) return true;
  if (lock0 == 1 && level >= 50 && level <= 99) return true;
  return lock0 == 1 && lock1 == 1 && level >= 100 && level <= 149;
}

// Four points need 3 x 4 x 3 / 2 = 18.
int KillsNeeded(int points) { return points <= 1 ? 0 : 3 * points * (points - 1) / 2; }

}  // namespace game::altar
