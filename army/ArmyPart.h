#pragma once
// The undead army in the game world: the holder of raised units under the
// hero's parent, and which layers their bodies touch. Runs after the hero part.
#include "platform/runtime/engine.h"

namespace game {

void BuildArmyPart(engine::Engine& engine);

}  // namespace game
