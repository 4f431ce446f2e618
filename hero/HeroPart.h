#pragma once
// The hero in the game world: the "Player" object at the town's start, with
// its movement component and its look. Tap walking, the dash, targeting and
// attacks join this object with their own features.
#include "platform/runtime/engine.h"

namespace game {

void BuildHeroPart(engine::Engine& engine);

}  // namespace game
