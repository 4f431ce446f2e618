#pragma once
// The dwarf boss's thunder ("EnemyPotatoThunder"): flies along its facing at
// 70 (slowed by the slow-down option) for 1 s and passes through what it
// meets; each hero or ally it enters rolls the evasion and takes "DMG" when
// the roll lands.
#include "enemies/shots/FlyingEnemyShot.h"

namespace game {

class EnemyThunder : public FlyingEnemyShot {
 public:
  static constexpr float kSpeed = 70;
  static constexpr float kLifetime = 1;

  EnemyThunder() : FlyingEnemyShot(kSpeed, kLifetime) {}

  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
