#pragma once
// The dark lord: a ranged boss that throws one storm at its target.
#include "enemies/kinds/EnemyKind.h"

namespace game {

class BossDark : public EnemyKind<MageFSM> {
 public:
  BossDark();

  void Shoot() override;
};

}  // namespace game
