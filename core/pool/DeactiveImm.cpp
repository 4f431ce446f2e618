/*
 * Registers Off by name and switches the object off within that call, without a timer.
 */
#include "core/pool/DeactiveImm.h"

#include "platform/runtime/game_object.h"

namespace game {

void DeactiveImm::Methods(engine::MethodTable& t) { t.Method("Off", &DeactiveImm::Off); }

void DeactiveImm::Off() { gameObject().SetActive(false); }

}  // namespace game
