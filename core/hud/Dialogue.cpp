/*
 * Hides its object three seconds after it is enabled.
 */
#include "core/hud/Dialogue.h"

#include "platform/runtime/game_object.h"

namespace game {

void Dialogue::Methods(engine::MethodTable& t) { t.Method("Off", &Dialogue::Off); }

void Dialogue::OnEnable() {
  static const engine::Name off("Off");
  // Drops a call left from an earlier showing, which would cut this one short.
  CancelInvoke();
  Invoke(off, 3.0f);
}

void Dialogue::Off() { gameObject().SetActive(false); }

}  // namespace game
