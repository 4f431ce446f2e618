#pragma once
// The laser golem's shot ("EnemyLaserShot"): its shooter sends no "Damage", so it
// deals the damage authored on its template (data/pools.tsv). Flies along its
// facing at 15 (slowed by the slow-down option) for 2 s, passing through: each
// hero or ally it enters takes "DMG" and a "laserEff" spark, once per entry.
#include "platform/runtime/component.h"
#include "platform/runtime/math.h"
#include "platform/runtime/ref.h"

namespace engine {
class RigidBody;
}  // namespace engine

namespace game {

class EnemyLaserShot : public engine::Component {
 public:
  static void Methods(engine::MethodTable& t);
  static constexpr float kSpeed = 15;
  static constexpr float kLifetime = 2;

  engine::Ref<engine::RigidBody> Rb;
  engine::Vec3 NewDir{};
  float dmg = 0;

  void Damage(float value) { dmg = value; }
  void DeactiveDelay();

  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
