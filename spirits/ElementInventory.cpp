/*
 * Keeps the player's spirits as a sorted list of pointers into the spirit database, whose entries
 * hold the owned counts; a cell therefore has no count of its own. Grants arrive by database
 * position through the state's grant target, are checked for room and end in AddItem, which
 * updates the count, sorts and redraws. Loading a save uses the other AddItem, which only restores
 * cells. The database must exist before anything can be added, counted or removed.
 */
#include "spirits/ElementInventory.h"

#include <algorithm>
#include <string>

#include "platform/runtime/engine.h"
#include "platform/runtime/log.h"
#include "spirits/ElementDatabase.h"
#include "state/GameState.h"

namespace game {

ElementInventory* ElementInventory::instance = nullptr;

void ElementInventory::OnCreate() {
  // The first storage stays: a second one destroys its own object and never registers, and its
  // OnDestroy then matches neither pointer.
  if (instance && instance != this) {
    engine().Destroy(&gameObject());
    return;
  }
  instance = this;
  State().grants.spirits = this;
}

void ElementInventory::OnDestroy() {
  if (instance == this) instance = nullptr;
  if (State().grants.spirits == this) State().grants.spirits = nullptr;
}

namespace {

Element* Entry(int index) {
  ElementDatabase* db = ElementDatabase::instance;
  if (db == nullptr || index < 0 || static_cast<size_t>(index) >= db->elementDB.size()) return nullptr;
  return &db->elementDB[static_cast<size_t>(index)];
}

// The database entry of a spirit, found by its number.
Element* EntryOf(const Element* spirit) {
  // Going by number lets a caller pass a copy of a spirit and still reach the entry that holds the
  // count.
  ElementDatabase* db = ElementDatabase::instance;
  return (db && spirit) ? db->FindByNumber(spirit->elementNumber) : nullptr;
}

}  // namespace

int ElementInventory::Count(int index) const {
  const Element* entry = Entry(index);
  return entry != nullptr ? entry->count : 0;
}

bool ElementInventory::CanTake(const Element* spirit) const {
  const Element* entry = EntryOf(spirit);
  // With all 60 cells taken, a kind with a count of 3 is still accepted, while one with a count of
  // 0 is refused.
  return entry != nullptr && (entry->count > 0 || !Full());
}

bool ElementInventory::CanAccept(int index, int count) const {
  const Element* entry = Entry(index);
  return entry != nullptr && count > 0 && CanTake(entry);
}

bool ElementInventory::Add(int index, int count) {
  Element* entry = Entry(index);
  return entry != nullptr && AddItem(entry, count);
}

bool ElementInventory::Remove(int index, int count) {
  Element* entry = Entry(index);
  // All or nothing: asking for 3 when 2 are owned changes nothing and returns false.
  if (entry == nullptr || count < 0 || entry->count < count) return false;
  entry->count -= count;
  if (entry->count == 0) DropCell(entry);
  return true;
}

void ElementInventory::SortAndRedraw() {
  // Eggs first, then by step (number mod 5), larger first.
  std::stable_sort(items.begin(), items.end(), [](const Element* a, const Element* b) {
    if (a->IsEgg() != b->IsEgg()) return a->IsEgg();
    // Eggs 59 and 56 give 4 and 1, so 59 comes first; 55 and 60 both give 0 and keep the order
    // they had, as the sort is stable.
    return a->elementNumber % 5 > b->elementNumber % 5;
  });
  Redraw();
}

// Leaves the count alone. The cells behind the dropped one move up, so cell numbers held from
// before no longer fit.
void ElementInventory::DropCell(const Element* entry) {
  auto cell = std::find(items.begin(), items.end(), entry);
  if (cell != items.end()) items.erase(cell);
}

bool ElementInventory::AddItem(Element* spirit, int count) {
  Element* entry = EntryOf(spirit);
  if (!entry) {
    engine::log::Warning("ElementInventory.AddItem: the spirit is not in the spirit database");
    return false;
  }
  // A count of 0 would leave a cell that owns nothing.
  if (count < 1) return false;
  // A count of 0 means a new kind, which needs a free cell; an owned kind adds to its count even
  // when the storage is full.
  if (entry->count == 0) {
    if (Full()) return false;
    // The cell is the database entry itself, whatever the caller passed.
    if (std::find(items.begin(), items.end(), entry) == items.end()) items.push_back(entry);
    entry->count = count;
  } else {
    // An owned kind that lost its cell (a damaged save) gets one back where
    // there is room.
    if (std::find(items.begin(), items.end(), entry) == items.end() && !Full()) items.push_back(entry);
    entry->count += count;
  }
  SortAndRedraw();
  return true;
}

bool ElementInventory::AddItem(Element* spirit) {
  Element* entry = EntryOf(spirit);
  // Room is checked before duplicates, so a full storage turns the spirit away without the warning
  // below.
  if (!entry || Full()) return false;
  if (std::find(items.begin(), items.end(), entry) != items.end()) {
    engine::log::Warning("ElementInventory: spirit " + std::to_string(entry->elementNumber) +
                         " is stored in two cells; the second is left out");
    return false;
  }
  items.push_back(entry);
  SortAndRedraw();
  return true;
}

void ElementInventory::RemoveItem(int cell, int index) {
  Element* entry = Entry(index);
  // Sorting and removals shift the cells, so a cell number may be out of date; the entry must
  // match before a unit is taken.
  if (entry == nullptr || cell < 0 || static_cast<size_t>(cell) >= items.size() ||
      items[static_cast<size_t>(cell)] != entry)
    return;
  if (entry->count > 1) {
    --entry->count;
    return;
  }
  // Set rather than decremented, so that a restored cell whose count is already 0 does not go to
  // -1.
  entry->count = 0;
  items.erase(items.begin() + cell);
}

void ElementInventory::RemoveItem(Element* spirit) {
  // The spirit passed may be a copy; the unit is taken from the database entry with its number.
  Element* entry = EntryOf(spirit);
  if (entry == nullptr) return;
  if (entry->count > 1) {
    --entry->count;
    Redraw();
    return;
  }
  entry->count = 0;
  DropCell(entry);
}

bool CanGrantSpirit(int index, int count) {
  const GrantTarget* storage = State().grants.spirits;
  return storage != nullptr && storage->CanAccept(index, count);
}

bool GrantSpirit(int index, int count) {
  GrantTarget* storage = State().grants.spirits;
  // Room is asked for again here, so a caller that skipped CanGrantSpirit still gets false when
  // the storage cannot take the spirit.
  return storage != nullptr && storage->CanAccept(index, count) && storage->Add(index, count);
}

// Egg 57 gives 45 + 2 = 47. This is arithmetic, not a lookup, so the table must keep the eggs at
// positions 45 to 50 in the order of their numbers.
int EggIndex(int number) { return number >= 55 && number <= 60 ? 45 + (number - 55) : -1; }

}  // namespace game
