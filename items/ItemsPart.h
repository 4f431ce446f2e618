#pragma once
// The item records of the game world: the item table, the bag, the equipped gear
// ("EquipBtn"), the fusion slots ("FusionBtn") and the book's marks
// ("InvenList"). Before the player record, which loads into them.
#include "platform/runtime/engine.h"

namespace game {

void BuildItemsPart(engine::Engine& engine);
// The ribbons that worn armour, gloves, shoes, helmets and trousers leave
// behind the hero, switched by the gear rules; after the hero.
void BuildGearTrailsPart(engine::Engine& engine);

}  // namespace game
