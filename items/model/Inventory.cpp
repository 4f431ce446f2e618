/*
 * Keeps the bag as a list of pointers into the item database, with the units counted in the entry
 * itself, so a grant or a removal edits the entry and touches the list only when a cell appears or
 * goes. The grant-target calls take a database position and resolve it to an entry; Add then ends
 * in AddItem, while Remove does its own subtraction. Until Start's three-second timer has run
 * Inven, grants leave out the book marks.
 */
#include "items/model/Inventory.h"

#include <algorithm>
#include <limits>
#include <string>

#include "core/hud/EffectSet.h"
#include "core/language/Texts.h"
#include "core/record/PlayerData.h"
#include "items/model/BookMarks.h"
#include "items/model/ItemDatabase.h"
#include "platform/runtime/engine.h"
#include "state/AchievementMarks.h"
#include "state/GameState.h"
#include "state/SaveStore.h"

namespace game {

Inventory* Inventory::instance = nullptr;

void Inventory::Methods(engine::MethodTable& t) {
  t.Method("Inven", &Inventory::Inven);
  // Start schedules Inven by the name registered here, so the two strings must stay the same.
  t.Method("Set", &Inventory::Set);
}

void Inventory::OnCreate() {
  // A second bag destroys its own object and registers nothing, so the first one stays in charge.
  if (instance && instance != this) {
    engine().Destroy(&gameObject());
    return;
  }
  instance = this;
  State().grants.bag = this;
}

void Inventory::OnDestroy() {
  // Both pointers are compared first, because a refused second bag also ends here and must not
  // clear the first one's registration.
  if (instance == this) instance = nullptr;
  if (State().grants.bag == this) State().grants.bag = nullptr;
}

void Inventory::Start() {
  // This replaces whatever slotCnt held, so a stored capacity has to be applied after Start.
  slotCnt = kFirstCells;
  Invoke("Inven", 3.0f);
}

void Inventory::Inven() { invenStart = true; }

namespace {

Item* Entry(int index) {
  ItemDatabase* db = ItemDatabase::instance;
  return db != nullptr ? db->At(index) : nullptr;
}

// The match goes by item number, not by address, so a copy of an item still leads to its database
// entry.
int IndexOf(const Item* item) {
  ItemDatabase* db = ItemDatabase::instance;
  return (db != nullptr && item != nullptr) ? db->IndexOf(item->itemNumber) : -1;
}

}  // namespace

int Inventory::CellOf(const Item* item) const {
  auto it = std::find(items.begin(), items.end(), item);
  return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

// The hub's hook runs first, then the listeners in the order they subscribed. A listener must not
// subscribe another during the call, since growing listeners_ would break the loop.
void Inventory::RaiseChange() const {
  if (onChangeItem) onChangeItem();
  for (const auto& listener : listeners_) listener();
}

bool Inventory::canAccept(const Item& item, int count) const {
  const int index = IndexOf(&item);
  if (count < 1 || index < 0) return false;
  // An index of 0 or more proves that the database exists, so instance needs no null test here.
  const Item& entry = ItemDatabase::instance->itemDB[static_cast<size_t>(index)];
  // Written as a subtraction so that the test itself cannot overflow: with count 1 the limit is
  // 2147483646, and an entry already at 2147483647 is refused.
  if (entry.count > 0) return entry.count <= std::numeric_limits<int>::max() - count;
  return !Full();
}

// Position 11 gives 11 % 5 = 1, so its row is tested for the achievement; position 12 gives 2 and
// goes straight to the flush. A position without a page returns early and flushes nothing here.
void Inventory::MarkBook(int index) {
  const BookPage* page = BookLayout::PageOf(index);
  if (page == nullptr) return;
  InvenList& book = InvenList::Instance();
  book.Reach(index, 0);
  // The advanced item of a kind completes the page's row of advanced items.
  if (index % 5 == 1 && book.AdvancedRowComplete(*page)) markAchievement(page->achievement);
  SaveStore::Flush();
}

bool Inventory::AddItem(Item* item, int count) {
  const int index = IndexOf(item);
  if (index < 0) {
    engine::log::Warning("Inventory.AddItem: the item is not in the item database");
    return false;
  }
  if (count < 1) {
    engine::log::Warning("Inventory.AddItem: refused a grant of " + std::to_string(count) + " units of item " +
                         std::to_string(item->itemNumber));
    return false;
  }
  // From here on the database's own entry is used, so the units never land on a caller's copy.
  Item& entry = ItemDatabase::instance->itemDB[static_cast<size_t>(index)];
  // The marks go with the units: a refused grant is never noted as owned.
  if (!canAccept(entry, count)) return false;
  if (index > 9) SaveStore::SetString(BookLayout::ListKey(index), "1");
  if (invenStart) {
    SaveStore::SetString("itemGet", "1");
    MarkBook(index);
  }
  if (entry.count > 0) {
    entry.count += count;
    // A cell lost behind the bag's back comes back with its units.
    if (!Contains(&entry)) {
      items.push_back(&entry);
      Redraw();
      RaiseChange();
      return true;
    }
    Redraw();
    return true;
  }
  items.push_back(&entry);
  // Set before the callbacks run, so that a redraw or a listener reading the new cell finds its
  // units.
  entry.count = count;
  Redraw();
  RaiseChange();
  return true;
}

// The caller must have checked the cell. Later cells move down by one (after dropping cell 2, the
// old cell 3 is cell 2), so cell numbers kept elsewhere go stale.
void Inventory::DropCell(int cell) {
  items.erase(items.begin() + cell);
  // The hub redraws the grid on the event.
  RaiseChange();
}

bool Inventory::RemoveItem(int cell, int index) {
  Item* entry = Entry(index);
  // Cell and entry must agree, which catches a cell number that went stale after an earlier drop.
  if (cell < 0 || cell >= static_cast<int>(items.size()) || entry == nullptr || items[static_cast<size_t>(cell)] != entry) {
    engine::log::Warning("Inventory.RemoveItem: cell " + std::to_string(cell) + " does not hold item entry " +
                         std::to_string(index));
    return false;
  }
  if (entry->count >= 2) {
    entry->count -= 1;
    Redraw();
    return true;
  }
  entry->count = 0;
  DropCell(cell);
  return true;
}

void Inventory::Set() {
  if (ItemDatabase* db = ItemDatabase::instance) {
    for (Item& entry : db->itemDB)
      if (entry.count > 0 && !Contains(&entry)) items.push_back(&entry);
  }
  Redraw();
  if (closePanels) closePanels();
  EffectSet::Instance().TextSet(PlayerData::Instance().Pick("bag.reload"_text));
}

int Inventory::Count(int index) const {
  const Item* entry = Entry(index);
  return entry != nullptr ? entry->count : 0;
}

bool Inventory::CanAccept(int index, int count) const {
  const Item* entry = Entry(index);
  return entry != nullptr && canAccept(*entry, count);
}

bool Inventory::Add(int index, int count) {
  Item* entry = Entry(index);
  return entry != nullptr && AddItem(entry, count);
}

// All or nothing: with 5 units owned, asking for 6 returns false and leaves 5, while asking for 5
// empties the entry and drops its cell.
bool Inventory::Remove(int index, int count) {
  Item* entry = Entry(index);
  if (entry == nullptr || count < 1 || entry->count < count) return false;
  entry->count -= count;
  if (entry->count == 0) {
    // An owned entry may have no cell, and -1 must not reach the erase.
    if (int cell = CellOf(entry); cell >= 0) DropCell(cell);
  } else {
    Redraw();
  }
  return true;
}

}  // namespace game
