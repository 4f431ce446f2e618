#pragma once
// The spirit records of the game world: the spirit table and the spirit storage.
// Before the player record, which loads into them.
#include "platform/runtime/engine.h"

namespace game {

void BuildSpiritsPart(engine::Engine& engine);

}  // namespace game
