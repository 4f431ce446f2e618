#pragma once
// The enemy mage's bolt ("MageBolt"): flies along its facing at 10 (slowed by
// the slow-down option) for 1.5 s. On the hero or an ally it rolls the
// evasion: a landed hit sends "DMG", shakes the camera briefly and ends the
// bolt; an evaded one lets it fly on. A wall ends it.
#include "enemies/shots/FlyingEnemyShot.h"

namespace game {

class SlowBolt : public FlyingEnemyShot {
 public:
  static constexpr float kSpeed = 10;
  static constexpr float kLifetime = 1.5f;

  SlowBolt() : FlyingEnemyShot(kSpeed, kLifetime) {}

  void OnTriggerEnter(engine::Collider& other) override;
  void OnCollisionEnter(const engine::Collision& collision) override;

 private:
  void Touch(engine::GameObject& other);
};

}  // namespace game
