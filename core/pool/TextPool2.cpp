/*
 * Times the notice with a routine whose last step, the switch-off, hands the copy back.
 */
#include "core/pool/TextPool2.h"

#include "core/pool/ObjectPooler.h"

namespace game {

void TextPool2::Methods(engine::MethodTable& t) { t.Routine("DeActiveDelay", &TextPool2::DeActiveDelay); }

void TextPool2::OnEnable() {
  // Leaves one wait at a time, so each use gets its full 5 s.
  StopAllRoutines();
  StartRoutine(DeActiveDelay());
}

void TextPool2::OnDisable() {
  ObjectPooler::ReturnToPool(gameObject());
  CancelInvoke();
}

engine::Routine TextPool2::DeActiveDelay() {
  co_await delay;
  gameObject().SetActive(false);
}

}  // namespace game
