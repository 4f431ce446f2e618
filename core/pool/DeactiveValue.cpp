/*
 * Switches its object off after a delay, through a call made by the name registered in Methods.
 */
#include "core/pool/DeactiveValue.h"

#include "platform/runtime/game_object.h"

namespace game {

void DeactiveValue::Methods(engine::MethodTable& t) { t.Method("DeactiveDelay", &DeactiveValue::DeactiveDelay); }

void DeactiveValue::OnEnable() {
  static const engine::Name deactiveDelay("DeactiveDelay");
  // Drops the hide still pending: with time 1, switch-ons at 0 s and 0.5 s hide at 1.5 s, not at 1
  // s.
  CancelInvoke();
  Invoke(deactiveDelay, time);
}

void DeactiveValue::DeactiveDelay() { gameObject().SetActive(false); }

}  // namespace game
