#pragma once
// The laser golem's shot ("EnemyLaserShot"): its shooter sends no "Damage", so it
// deals the damage authored on its template (data/pools.tsv). Flies along its
// facing at 15 (slowed by the slow-down option) for 2 s, passing through: each
// hero or ally it enters takes "DMG" and a "laserEff" spark, once per entry.
#include "enemies/shots/FlyingEnemyShot.h"

namespace game {

class EnemyLaserShot : public FlyingEnemyShot {
 public:
  static constexpr float kSpeed = 15;
  static constexpr float kLifetime = 2;

  EnemyLaserShot() : FlyingEnemyShot(kSpeed, kLifetime) {}

  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
