#pragma once
// The common ranged enemy: raisable; shoots a "MageBolt".
#include "enemies/kinds/EnemyKind.h"

namespace game {

class EnemyMage : public EnemyKind<MageFSM> {
 public:
  EnemyMage();

  void Shoot() override;
};

}  // namespace game
