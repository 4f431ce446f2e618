#pragma once
// The spirits' part of the save, loaded and saved with the player record (the
// state's SavedParts::spirits, registered by the spirit database while it
// lives):
//
//   "elementInvco", "elementInv" + i   the storage's cells, spirit numbers in cell order
//   "elementCnt" + position            units owned of database entry `position`
#include "spirits/Element.h"
#include "state/SavedParts.h"
#include "state/StoredFields.h"

namespace game {

// A spirit database entry's stored fields (keys carry the entry's position).
const StoredFields<Element>& SpiritEntryFields();
// The part the spirit database registers.
SavedPart& SpiritsSavedPart();

}  // namespace game
