#pragma once
// The menu hub of the game world: "CanvasUI" carrying InventoryUI, which owns
// the back key. After the HUD and the hero's panels.
#include "platform/runtime/engine.h"

namespace game {

void BuildMenuHubPart(engine::Engine& engine);

}  // namespace game
