#pragma once
// The betrayer boss's poison nova ("EnemyNova"), fired eight at a time 45
// degrees apart: flies along its facing at 10 (slowed by the slow-down option)
// for 2 s, passing through: each hero or ally it enters takes "DMG" and a
// "poisionEff" spark, once per entry.
#include "enemies/shots/FlyingEnemyShot.h"

namespace game {

class EnemyNova : public FlyingEnemyShot {
 public:
  static constexpr float kSpeed = 10;
  static constexpr float kLifetime = 2;

  EnemyNova() : FlyingEnemyShot(kSpeed, kLifetime) {}

  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
