/*
 * Gives simple shots their shared life cycle: OnEnable launches and arms the timer, DeactiveDelay
 * only switches the object off, and OnDisable does the return, so an early end by a subclass takes
 * the same path.
 */
#include "enemies/shots/FlyingEnemyShot.h"

#include "enemies/shots/EnemyShotRules.h"
#include "hero/Messages.h"

namespace game {

void FlyingEnemyShot::Methods(engine::MethodTable& t) {
  t.Method(msg::Damage, &FlyingEnemyShot::Damage);
  t.Method("DeactiveDelay", &FlyingEnemyShot::DeactiveDelay);
}

void FlyingEnemyShot::OnEnable() {
  enemy_shots::Launch(*this, speed_ * enemy_shots::SlowFactor());
  Invoke(engine::Name("DeactiveDelay"), lifetime_);
}

void FlyingEnemyShot::OnDisable() { enemy_shots::Return(*this); }

void FlyingEnemyShot::DeactiveDelay() { gameObject().SetActive(false); }

}  // namespace game
