/*
 * Whole-number steps turn kills into rewards and enemy stats, with negative counts read as 0. At
 * 25 kills health is 2 * 100 + 100 = 300 and damage 8 * 10 + 10 = 90.
 */
#include "spirits/forest/ForestRules.h"

#include <algorithm>

namespace game::forest {

namespace {
int Kills(int kills) { return std::max(kills, 0); }
}  // namespace

float Reward(int kills, int levels) {
  return (1 + 0.005f * static_cast<float>(levels)) * static_cast<float>(Kills(kills) / 10 + 100);
}

float EnemyHealth(int kills) { return static_cast<float>(Kills(kills) / 10 * 100 + 100); }
float EnemyDamage(int kills) { return static_cast<float>(Kills(kills) / 3 * 10 + 10); }
float SpeedFactor(int kills) { return static_cast<float>(Kills(kills)) * 0.005f + 0.25f; }
// Moves up a template every ten kills and wraps at 90: 89 gives 8, 90 gives 0.
int TemplateFor(int kills) { return Kills(kills) % 90 / 10; }

}  // namespace game::forest
