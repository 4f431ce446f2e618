#pragma once
// The two gold shops of the town: their stock holders, panels, item and
// donation popups, set on the menu hub (`shop`, `shop2`) whose station
// entries open them beside the bag in selling mode. After the menu hub.
#include "platform/runtime/engine.h"

namespace game {

void BuildGoldShopsPart(engine::Engine& engine);

}  // namespace game
