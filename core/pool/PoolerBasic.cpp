/*
 * Each switch-on schedules a switch-off by name; switching off, early or on time, returns the
 * copy.
 */
#include "core/pool/PoolerBasic.h"

#include "core/pool/ObjectPooler.h"

namespace game {

void PoolerBasic::Methods(engine::MethodTable& t) { t.Method("DeactiveDelay", &PoolerBasic::DeactiveDelay); }

void PoolerBasic::OnEnable() {
  static const engine::Name deactiveDelay("DeactiveDelay");
  Invoke(deactiveDelay, 1.0f);
}

void PoolerBasic::OnDisable() {
  ObjectPooler::ReturnToPool(gameObject());
  // A call left pending could cut short the copy's next use.
  CancelInvoke();
}

void PoolerBasic::DeactiveDelay() { gameObject().SetActive(false); }

}  // namespace game
