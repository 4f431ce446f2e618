#include "spirits/ElementInventory.h"

#include <algorithm>

#include "platform/runtime/engine.h"
#include "platform/runtime/log.h"
#include "spirits/ElementDatabase.h"
#include "state/GameState.h"

namespace game {

ElementInventory* ElementInventory::instance = nullptr;

void ElementInventory::OnCreate() {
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

}  // namespace

int ElementInventory::Count(int index) const {
  const Element* entry = Entry(index);
  return entry != nullptr ? entry->count : 0;
}

bool ElementInventory::CanAccept(int index, int /*count*/) const {
  const Element* entry = Entry(index);
  return entry != nullptr && (entry->count != 0 || static_cast<int>(items.size()) < SlotCnt);
}

bool ElementInventory::Add(int index, int count) {
  Element* entry = Entry(index);
  return entry != nullptr && AddItem(entry, count);
}

bool ElementInventory::Remove(int index, int count) {
  Element* entry = Entry(index);
  if (entry == nullptr || entry->count < count) return false;
  entry->count -= count;
  return true;
}

void ElementInventory::SortAndRedraw() {
  // Eggs first, then by step (number mod 5), larger first.
  std::stable_sort(items.begin(), items.end(), [](const Element* a, const Element* b) {
    if (a->IsEgg() != b->IsEgg()) return a->IsEgg();
    return a->elementNumber % 5 > b->elementNumber % 5;
  });
  if (redrawSlots) redrawSlots();
}

bool ElementInventory::AddItem(Element* spirit, int count) {
  ElementDatabase* db = ElementDatabase::instance;
  Element* entry = (db && spirit) ? db->FindByNumber(spirit->elementNumber) : nullptr;
  if (!entry) {
    engine::log::Warning("ElementInventory.AddItem: the spirit is not in the spirit database");
    return false;
  }
  if (entry->count == 0) {
    if (static_cast<int>(items.size()) >= SlotCnt) return false;
    items.push_back(spirit);
    spirit->count = count;
    entry->count = count;
  } else {
    entry->count += count;
  }
  SortAndRedraw();
  return true;
}

bool ElementInventory::AddItem(Element* spirit) {
  if (!spirit || static_cast<int>(items.size()) >= SlotCnt) return false;
  items.push_back(spirit);
  SortAndRedraw();
  return true;
}

}  // namespace game
