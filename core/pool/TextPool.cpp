/*
 * A routine started at each switch-on waits, then switches the copy off, which queues it again.
 */
#include "core/pool/TextPool.h"

#include "core/pool/ObjectPooler.h"

namespace game {

void TextPool::Methods(engine::MethodTable& t) { t.Routine("DeActiveDelay", &TextPool::DeActiveDelay); }

void TextPool::OnEnable() {
  // A wait left from an earlier use would end this one early.
  StopAllRoutines();
  StartRoutine(DeActiveDelay());
}

void TextPool::OnDisable() { ObjectPooler::ReturnToPool(gameObject()); }

engine::Routine TextPool::DeActiveDelay() {
  co_await delay;
  gameObject().SetActive(false);
}

}  // namespace game
