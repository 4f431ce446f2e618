#pragma once
// The smithy's two panels in the item screens of the game world: synthesis
// (Smithy with its three cells, the result panel and the recipe sheet) and
// the essence smithy (the essence slot on "MpBtn"), set on the menu hub and
// its cell popups. After the menu hub.
#include "platform/runtime/engine.h"

namespace game {

void BuildSmithyPart(engine::Engine& engine);

}  // namespace game
