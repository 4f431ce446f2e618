#pragma once
// One row of the authored unit table (data/units.tsv): what stands for unit
// kind k, which is also labyrinth area k (0..44).
#include <string>

#include "enemies/units/EnemyClass.h"

namespace game {

struct UnitKind {
  int kind = 0;
  // The enemy class of this kind.
  EnemyClass enemyClass = EnemyClass::EnemyDuck;
  // Walking speed (units per second) and attack cooldown (seconds).
  float moveSpeed = 3.5f;
  float attackCoolTime = 2.0f;
  // Variant of golems and dwarves: 0 the ordinary one, others the story one.
  int monNum = 0;
  // The allied unit class the enemy becomes when raised.
  std::string twin;
};

}  // namespace game
