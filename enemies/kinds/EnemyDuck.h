#pragma once
// The common melee enemy: raisable, walks at full speed from the start.
#include "enemies/kinds/EnemyKind.h"

namespace game {

class EnemyDuck : public EnemyKind<EnemyMeleeFSM> {
 public:
  EnemyDuck();

};

}  // namespace game
