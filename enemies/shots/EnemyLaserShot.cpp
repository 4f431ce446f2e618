/*
 * Launches the laser when it is switched on and lets it pierce: OnTriggerEnter strikes without
 * switching the shot off, so the timer armed in OnEnable ends the flight and, through OnDisable,
 * brings the shot back to the pool.
 */
#include "enemies/shots/EnemyLaserShot.h"

#include "enemies/shots/EnemyShotRules.h"
#include "hero/Messages.h"
#include "platform/world/collider.h"
#include "platform/world/rigid_body.h"

namespace game {

void EnemyLaserShot::Methods(engine::MethodTable& t) {
  t.Method(msg::Damage, &EnemyLaserShot::Damage);
  t.Method("DeactiveDelay", &EnemyLaserShot::DeactiveDelay);
}

void EnemyLaserShot::OnEnable() {
  Rb = GetComponent<engine::RigidBody>();
  NewDir = transform().forward();
  enemy_shots::Launch(*this, kSpeed * enemy_shots::SlowFactor());
  Invoke(engine::Name("DeactiveDelay"), kLifetime);
}

void EnemyLaserShot::OnDisable() { enemy_shots::Return(*this); }

void EnemyLaserShot::DeactiveDelay() { gameObject().SetActive(false); }

void EnemyLaserShot::OnTriggerEnter(engine::Collider& other) {
  if (!enemy_shots::IsVictim(other.gameObject())) return;
  // There is no evasion roll here, unlike in EnemyThunder: a victim's entry is enough.
  enemy_shots::Strike(other.gameObject(), dmg);
  enemy_shots::Spark("laserEff", other.gameObject());
}

}  // namespace game
