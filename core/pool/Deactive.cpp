/*
 * Switches its object off through a delayed call made by name, so the names in Methods and
 * OnEnable must stay equal.
 */
#include "core/pool/Deactive.h"

#include "platform/runtime/game_object.h"

namespace game {

void Deactive::Methods(engine::MethodTable& t) { t.Method("DeactiveDelay", &Deactive::DeactiveDelay); }

void Deactive::OnEnable() {
  static const engine::Name deactiveDelay("DeactiveDelay");
  Invoke(deactiveDelay, 2.0f);
}

void Deactive::DeactiveDelay() { gameObject().SetActive(false); }

}  // namespace game
