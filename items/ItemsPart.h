#pragma once
// The item records of the game world: the item table, the bag, the equipped gear
// ("EquipBtn") and the fusion slots ("FusionBtn"). Before the player record,
// which loads into them.
#include "platform/runtime/engine.h"

namespace game {

void BuildItemsPart(engine::Engine& engine);

}  // namespace game
