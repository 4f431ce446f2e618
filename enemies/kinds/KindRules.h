#pragma once
// The numbers of the enemy kinds: command costs, experience, drop chances
// and attack damage, as plain functions of the area, the difficulty and the
// player's state.
#include "enemies/units/EnemyClass.h"

namespace game {

class KindRules {
 public:
  // Command points raising an enemy of area `stage` costs before the grade
  // and the artifact discount: 10 x 1.4^(s / 5), plus s / 5 + 1 in slots 2
  // and 4, plus s / 5 + 2 in slot 3.
  static float ReqCon(int stage);
  // The artifact discount factor 1 - 0.003 x the summed levels.
  static float Discount(int levels);
  // The unit kind whose grade a raise in area `stage` uses: the previous
  // area's in a boss area.
  static int GradeIndex(int stage);
  // reqCon x (2 x grade + 1) x discount.
  static float RaiseCost(float reqCon, int grade, float discount);

  // Experience of a kill; `potion` is 1 while the experience potion runs.
  static float RaisableExp(float playerLv, int stage, int hard, int potion);
  static float BossExp(float playerLv, int stage, int hard, int potion);

  // The field-item roll's threshold: a drop when it is above the whole
  // number drawn from 0 to 99.
  static float FieldItemThreshold(int stage, int artifactLevels);

  // Attack damage of a kind in area `stage` at difficulty `hard`.
  static float AttackDamage(EnemyClass c, int stage, int hard);
};

}  // namespace game
