#pragma once
// The item records of the game world: the item table, the bag, the equipped gear
// ("EquipBtn"), the fusion slots ("FusionBtn") and the book's marks
// ("InvenList"). Before the player record, which loads into them.
#include "platform/runtime/engine.h"

namespace game {

void BuildItemsPart(engine::Engine& engine);
// What worn gear shows on the hero, switched by the gear rules; after the
// hero: the ribbons that armour, gloves, shoes, helmets and trousers leave
// behind him, and the pieces of his model (data/hero_model.tsv): the part
// image of each gear slot and the shield and helmet decorations.
void BuildHeroGearPart(engine::Engine& engine);

}  // namespace game
