#include "rewards/Cash.h"

#include "platform/runtime/engine.h"

namespace game {

Cash& Cash::Instance() { return engine::FindOrCreate<Cash>(); }

}  // namespace game
