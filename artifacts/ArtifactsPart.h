#pragma once
// The artifacts in the game world: their levels and tokens ("Character").
// Before the player record, which reads them.
#include "platform/runtime/engine.h"

namespace game {

void BuildArtifactsPart(engine::Engine& engine);

}  // namespace game
