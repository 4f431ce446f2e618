#pragma once
// The items' part of the save, loaded and saved with the player record (the
// state's SavedParts::items, registered by the item database while it lives):
//
//   "invco", "inv" + i    the bag's cells, item numbers in cell order
//   position              units owned of database entry `position` (saved)
//   "lev" + position      its enhancement level (saved)
//   "grade" + position    its transcendence grade (its writer is elsewhere)
//   "fusco", "fus" + i    the smithy's synthesis cells
//   "equco", "equ" + i    the worn gear, in the order it was put on
#include "items/model/Item.h"
#include "state/SavedParts.h"
#include "state/StoredFields.h"

namespace game {

// An item database entry's stored fields (keys carry the entry's position).
const StoredFields<Item>& ItemEntryFields();
// The part the item database registers.
SavedPart& ItemsSavedPart();

}  // namespace game
