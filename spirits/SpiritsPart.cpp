/*
 * Creates the ElementDatabase and ElementInventory objects, the database first, each carrying the
 * component of its own name.
 */
#include "spirits/SpiritsPart.h"

#include "spirits/ElementDatabase.h"
#include "spirits/ElementInventory.h"

namespace game {

void BuildSpiritsPart(engine::Engine& e) {
  e.CreateObject("ElementDatabase").AddComponent<ElementDatabase>();
  e.CreateObject("ElementInventory").AddComponent<ElementInventory>();
}

}  // namespace game
