#include "rewards/Miner.h"

#include "platform/runtime/engine.h"

namespace game {

Miner& Miner::Instance() { return engine::FindOrCreate<Miner>(); }

}  // namespace game
