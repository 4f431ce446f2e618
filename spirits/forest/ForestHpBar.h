#pragma once
// A forest enemy's health bar: it holds the enemy's live health, which it
// fills from the run's kill count when it starts, takes each hit with the
// hero's critical roll and a floating number, and follows the enemy.
#include "enemies/bars/HpBar.h"

namespace game {

class ForestHpBar : public HpBar {
 public:
  ForestHpBar() : HpBar(0, 6) {}

  // Full health for the run's kill count as it stands.
  void Set();

  void Start() override;
  void PhysicsStep() override;
};

}  // namespace game
