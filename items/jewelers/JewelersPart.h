#pragma once
// The jewelers' panel in the item screens of the game world: four rows, one
// GemSlot each, set on the menu hub (its panel `gem`), on the bag cell's
// hand-over (busy markers and `toJeweler`) and on the rewarded-ad service
// (`jewelerFinish`). After the menu hub and the ads.
#include "platform/runtime/engine.h"

namespace game {

void BuildJewelersPart(engine::Engine& engine);

}  // namespace game
