#pragma once
// The tutorial enemy: no command cost, no rewards; every body can be raised
// for 5 command points, and every second raise switches auto-move on.
#include "enemies/kinds/EnemyKind.h"

namespace game {

class EnemyBeginner : public EnemyKind<EnemyMeleeFSM> {
 public:
  EnemyBeginner();

  // Command points a tutorial raise takes, whatever is left.
  static constexpr float kRaiseCost = 5;
  // The stored raise counter, read at each raise.
  int kill = 0;
  void Revive() override;

 protected:
  void Die() override;
};

}  // namespace game
