#pragma once
// The mine in the game world ("Miner"), before the player record, which loads
// into it.
#include "platform/runtime/engine.h"

namespace game {

void BuildMinerPart(engine::Engine& engine);

// After the ad service: the gem shop's free claims (Cash) used when their
// reward is given and given back when no ad could be shown.
void BuildCashPart(engine::Engine& engine);

}  // namespace game
