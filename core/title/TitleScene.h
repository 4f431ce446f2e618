#pragma once
// The scenes around the game world: the title (scene 0) and the loader
// between a run's end and the world (scene 3). The scene assembly
// (scenes/Scenes.cpp) registers them by build index.
#include "platform/runtime/engine.h"

namespace game {

void BuildTitle(engine::Engine& engine);
void BuildBetween(engine::Engine& engine);

}  // namespace game
