#pragma once
// The ranged golem: a boss-tier enemy that drops a "GolemBolt" onto the hero.
#include "enemies/kinds/EnemyKind.h"

namespace game {

class GolemMage : public EnemyKind<MageFSM> {
 public:
  GolemMage();

  void Shoot() override;
};

}  // namespace game
