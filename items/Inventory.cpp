/*
 * Keeps the bag as pointers to database entries and serves grants that name an item by database
 * position. Add turns the position into an entry and hands it to AddItem, which stacks or takes a
 * new cell; the other grant methods work on the entry's count. Without an ItemDatabase, lookups
 * find nothing and grants are refused.
 */
#include "items/Inventory.h"

#include <algorithm>
#include <string>

#include "state/SaveStore.h"
#include "items/ItemDatabase.h"
#include "state/GameState.h"
#include "platform/runtime/engine.h"

namespace game {

Inventory* Inventory::instance = nullptr;

// Start invokes Inven by this name, so the two strings must match.
void Inventory::Methods(engine::MethodTable& t) { t.Method("Inven", &Inventory::Inven); }

void Inventory::OnCreate() {
  // A second bag removes its own object and returns before registering, so the first stays the
  // grant target.
  if (instance && instance != this) {
    engine().Destroy(&gameObject());
    return;
  }
  instance = this;
  State().grants.bag = this;
}

void Inventory::OnDestroy() {
  // The comparisons keep a dying duplicate from clearing pointers that belong to the first bag.
  if (instance == this) instance = nullptr;
  if (State().grants.bag == this) State().grants.bag = nullptr;
}

namespace {

Item* Entry(int index) {
  ItemDatabase* db = ItemDatabase::instance;
  return db != nullptr ? db->At(index) : nullptr;
}

}  // namespace

int Inventory::Count(int index) const {
  const Item* entry = Entry(index);
  return entry != nullptr ? entry->count : 0;
}

bool Inventory::CanAccept(int index, int /*count*/) const {
  const Item* entry = Entry(index);
  return entry != nullptr && (entry->count != 0 || static_cast<int>(items.size()) < slotCnt);
}

bool Inventory::Add(int index, int count) {
  Item* entry = Entry(index);
  return entry != nullptr && AddItem(entry, count);
}

bool Inventory::Remove(int index, int count) {
  Item* entry = Entry(index);
  // All or nothing: asking for 5 when 3 are owned changes nothing.
  if (entry == nullptr || entry->count < count) return false;
  entry->count -= count;
  return true;
}

void Inventory::Start() {
  slotCnt = 150;
  Invoke("Inven", 3.0f);
}

void Inventory::Inven() { invenStart = true; }

bool Inventory::Contains(const Item* item) const {
  return std::find(items.begin(), items.end(), item) != items.end();
}

bool Inventory::AddItem(Item* item, int count) {
  ItemDatabase* db = ItemDatabase::instance;
  int index = (db && item) ? db->IndexOf(item->itemNumber) : -1;
  if (index < 0) {
    engine::log::Warning("Inventory.AddItem: the item is not in the item database");
    return false;
  }
  // Positions 0 to 9 get no mark; position 10 writes "list10".
  if (index > 9) SaveStore::SetString("list" + std::to_string(index), "1");
  // After the start-up phase a grant is noted; the collection book's marks
  // for such grants are added by the book itself (they need its page arrays).
  if (invenStart) SaveStore::SetString("itemGet", "1");

  Item& entry = db->itemDB[static_cast<size_t>(index)];
  // Stacking adds no cell, so it needs no capacity check and does not raise onChangeItem.
  if (entry.count != 0) {
    entry.count += count;
    Redraw();
    return true;
  }
  if (static_cast<int>(items.size()) >= slotCnt) return false;
  items.push_back(item);
  item->count = count;
  entry.count = count;
  Redraw();
  if (onChangeItem) onChangeItem();
  return true;
}

}  // namespace game
