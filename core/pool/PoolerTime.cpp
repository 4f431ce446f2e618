/*
 * Schedules the switch-off by name after the template's seconds.
 */
#include "core/pool/PoolerTime.h"

#include "core/pool/ObjectPooler.h"

namespace game {

void PoolerTime::Methods(engine::MethodTable& t) { t.Method("DeactiveDelay", &PoolerTime::DeactiveDelay); }

void PoolerTime::OnEnable() {
  static const engine::Name deactiveDelay("DeactiveDelay");
  Invoke(deactiveDelay, time);
}

void PoolerTime::OnDisable() {
  ObjectPooler::ReturnToPool(gameObject());
  // With a time of 5, a copy switched off at 2 s and reused at 3 could otherwise end at 5, not 8.
  CancelInvoke();
}

void PoolerTime::DeactiveDelay() { gameObject().SetActive(false); }

}  // namespace game
