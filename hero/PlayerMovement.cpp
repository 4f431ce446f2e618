#include "hero/PlayerMovement.h"

#include "platform/runtime/engine.h"

namespace game {

PlayerMovement& PlayerMovement::Instance() { return engine::FindOrCreate<PlayerMovement>(); }

}  // namespace game
