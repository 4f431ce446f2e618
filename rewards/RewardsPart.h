#pragma once
// The mine in the game world ("Miner"), before the player record, which loads
// into it.
#include "platform/runtime/engine.h"

namespace game {

void BuildMinerPart(engine::Engine& engine);

}  // namespace game
