/*
 * Computes costs, rewards, drop thresholds and damage from its arguments alone; nothing is stored
 * between calls.
 */
#include "enemies/kinds/KindRules.h"

#include <cmath>

namespace game {

float KindRules::ReqCon(int stage) {
  // Whole division, so the power grows once every five stages. Stage 13 gives z = 2 and r = 3: 10
  // x 1.96 + 4 = 23.6.
  const int z = stage / 5;
  const int r = stage % 5;
  float cost = 10 * std::pow(1.4f, static_cast<float>(z));
  if (r == 2 || r == 4) cost += static_cast<float>(z + 1);
  if (r == 3) cost += static_cast<float>(z + 2);
  return cost;
}

float KindRules::Discount(int levels) { return 1 - 0.003f * static_cast<float>(levels); }

// Stage 9 gives 8, and stage 8 stays 8.
int KindRules::GradeIndex(int stage) { return stage % 5 == 4 ? stage - 1 : stage; }

float KindRules::RaiseCost(float reqCon, int grade, float discount) {
  return reqCon * static_cast<float>(2 * grade + 1) * discount;
}

float KindRules::RaisableExp(float playerLv, int stage, int hard, int potion) {
  // At or below the stage's number the player gets a flat 1, or 2 with the potion.
  if (!(playerLv > static_cast<float>(stage))) return static_cast<float>(potion + 1);
  int m = 0;
  switch (hard) {
    case 1:
      m = 3;
      break;
    case 10:
      m = 8;
      break;
    case 40:
      m = 4;
      break;
    case 160:
      m = 3;
      break;
    default:
      return 0;
  }
  // Level 30, stage 10, hard 10 with the potion: 8 x 2 x 10 / 30, about 5.3.
  return static_cast<float>(m * (potion + 1) * hard) / playerLv;
}

float KindRules::BossExp(float playerLv, int stage, int hard, int potion) {
  // Level 50 in stage 20 passes, as 25 is above 20; at hard 40 without the potion it pays 0.4.
  if (0.5f * playerLv > static_cast<float>(stage)) {
    return static_cast<float>(hard) * 0.5f * static_cast<float>(potion + 1) / playerLv;
  }
  return static_cast<float>(potion + 1);
}

float KindRules::FieldItemThreshold(int stage, int artifactLevels) {
  return 0.2f * static_cast<float>(stage) + 2 + 0.1f * static_cast<float>(artifactLevels);
}

float KindRules::AttackDamage(EnemyClass c, int stage, int hard) {
  const float s = static_cast<float>(stage);
  const float h = static_cast<float>(hard);
  switch (c) {
    case EnemyClass::EnemyBeginner:
      // The one kind whose damage ignores `hard`.
      return 10 * std::pow(1.2f, s);
    case EnemyClass::EnemyDuck:
    case EnemyClass::EnemyMage:
      return 5 * std::pow(1.17f, s) * h;
    case EnemyClass::EnemyDuckBoss:
      return 14 * h * std::pow(1.17f, s);
    case EnemyClass::EnemyGolem:
    case EnemyClass::GolemMage:
    case EnemyClass::BossBetrayer:
      return 15 * h * std::pow(1.17f, s);
    case EnemyClass::BossDark:
      return 7 * h * std::pow(1.17f, s);
    case EnemyClass::BossDwarf:
      return 15 * h * std::pow(1.17f, s);
  }
  return 0;
}

}  // namespace game
