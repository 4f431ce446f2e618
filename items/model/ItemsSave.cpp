/*
 * Moves the bag, the worn gear, the smithy's cells and the entries' own fields between the save
 * store and the live objects. The three lists are stored as item numbers, but counts and levels go
 * under database positions, so moving a table row keeps the lists right and misplaces the counts.
 * Load restores the bag, the fields and the smithy, LoadShown the worn gear with its display, and
 * Save writes them back. A stored list entry that cannot be used is skipped with a warning, and
 * the rest still loads.
 */
#include "items/model/ItemsSave.h"

#include <algorithm>
#include <string>

#include "core/record/PlayerData.h"
#include "items/cells/EquipData.h"
#include "items/cells/GearSlot.h"
#include "items/economy/FusionData.h"
#include "items/model/BookMarks.h"
#include "items/model/Inventory.h"
#include "items/model/ItemDatabase.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/log.h"
#include "state/SaveStore.h"
#include "state/StoredList.h"
#include "state/StoredValue.h"

namespace game {

namespace {

const StoredList kBag{"invco", "inv"};
const StoredList kSmithy{"fusco", "fus"};
const StoredList kWorn{"equco", "equ"};
// The bag's capacity with the cells bought ("slotCnt", written by the hub's purchase).
const char* const kCapacityKey = "slotCnt";

// Null places are left out, so the stored list is packed: a list holding an item, a null and
// another item gives two numbers.
std::vector<int> Numbers(const std::vector<Item*>& items) {
  std::vector<int> numbers;
  for (const Item* item : items)
    if (item) numbers.push_back(item->itemNumber);
  return numbers;
}

// Child `index` of `parent`, or nullptr when there is none.
engine::GameObject* Child(engine::GameObject* parent, int index) {
  // The range is tested first, so that GetChild is asked only for a child that exists.
  if (!parent || index < 0 || index >= parent->transform.childCount()) return nullptr;
  return &parent->transform.GetChild(index)->gameObject();
}

// A stored entry of a list that is skipped: said once, never read as an item.
void Skip(const std::string& owner, const StoredList& list, size_t i, const std::string& why) {
  engine::log::Warning(owner + ": \"" + list.prefix + std::to_string(i) + "\" " + why + "; the entry is skipped");
}

// The entry a stored number names, or nullptr with its warning.
Item* Named(ItemDatabase& db, const std::string& owner, const StoredList& list, size_t i,
            const std::optional<int>& number) {
  if (!number) {
    Skip(owner, list, i, "is missing or does not read");
    return nullptr;
  }
  Item* item = db.FindByNumber(*number);
  if (!item) Skip(owner, list, i, "names item " + std::to_string(*number) + ", which the item table does not hold");
  return item;
}

int StoredCapacity() {
  // The default goes through the same parsing as a stored text, so a save without the key yields
  // 150 with no warning.
  const std::string text = SaveStore::GetString(kCapacityKey, std::to_string(Inventory::kFirstCells));
  std::optional<int> cells = ParseStoredInt(text);
  if (!cells) {
    engine::log::Warning("Inventory: \"slotCnt\" holds \"" + text + "\", which does not read; 150 cells");
    return Inventory::kFirstCells;
  }
  // A stored 120 becomes 150 and 260 becomes 200, each with a warning, while 175 passes unchanged.
  if (*cells < Inventory::kFirstCells || *cells > Inventory::kMostCells) {
    const int bounded = std::clamp(*cells, Inventory::kFirstCells, Inventory::kMostCells);
    engine::log::Warning("Inventory: \"slotCnt\" holds " + text + ", read as " + std::to_string(bounded));
    return bounded;
  }
  return *cells;
}

// Holds no state of its own: each call looks up the current database, bag, smithy and worn list,
// so one shared part can serve successive scenes.
class ItemsPart : public SavedPart {
 public:
  void Load() override {
    ItemDatabase* db = ItemDatabase::instance;
    if (!db) return;
    Inventory* bag = Inventory::instance;
    if (bag) {
      bag->slotCnt = StoredCapacity();
      // The cells the player had, bought ones included: no capacity test.
      const auto numbers = kBag.Read("Inventory", db->itemDB.size());
      for (size_t i = 0; i < numbers.size(); ++i) {
        Item* item = Named(*db, "Inventory", kBag, i, numbers[i]);
        if (!item) continue;
        // The units live in the entry, so a second cell for the same item would show one stack
        // twice.
        if (bag->Contains(item)) {
          Skip("Inventory", kBag, i, "names item " + std::to_string(item->itemNumber) + " a second time");
          continue;
        }
        // Appended directly, because AddItem would change the count; no change event is raised
        // either.
        bag->items.push_back(item);
        // Repeats the mark AddItem stores with a grant, again only for positions 10 and above.
        if (const int index = db->IndexOf(*item); index > 9) SaveStore::SetString(BookLayout::ListKey(index), "1");
      }
    }
    // The entries' counts, levels and grades; a count below 0 reads as 0.
    for (size_t p = 0; p < db->itemDB.size(); ++p) ItemEntryFields().Load(db->itemDB[p], std::to_string(p));
    // This has to follow the loading of the fields: until then a fresh entry counts 0 units, and
    // the test below would drop its cell.
    if (bag) {
      // A cell whose entry holds no unit would show an empty stack.
      for (size_t i = bag->items.size(); i-- > 0;) {
        if (bag->items[i]->count >= 1) continue;
        engine::log::Warning("Inventory: the cell of item " + std::to_string(bag->items[i]->itemNumber) +
                             " holds no unit; the cell is dropped");
        bag->items.erase(bag->items.begin() + static_cast<std::ptrdiff_t>(i));
      }
      // An owned magic key always comes back into the bag.
      Item* key = db->At(ItemDatabase::kMagicKey);
      // The key is null when the table has no position 160. The return ignores capacity, so it
      // works in a full bag too.
      if (key && key->count > 0 && !bag->Contains(key)) bag->items.push_back(key);
    }
    // The smithy's cells.
    FusionData& smithy = FusionData::Instance();
    const auto placed = kSmithy.Read("FusionData", db->itemDB.size());
    for (size_t i = 0; i < placed.size(); ++i) {
      Item* item = Named(*db, "FusionData", kSmithy, i, placed[i]);
      if (!item) continue;
      // Tested before the cell limit, so a refused entry uses up no cell: after one bad entry,
      // three good ones still fit.
      if (!FusionData::Takes(*item)) {
        Skip("FusionData", kSmithy, i, "names item " + std::to_string(item->itemNumber) + ", which no synthesis takes");
        continue;
      }
      if (static_cast<int>(smithy.stocks.size()) >= FusionData::kCells) {
        Skip("FusionData", kSmithy, i, "is more than the smithy's three cells");
        continue;
      }
      // The same item may fill more than one cell, a unit each.
      smithy.stocks.push_back(item);
      // The hook is optional and runs after each placed item, not once at the end.
      if (smithy.redrawSlots) smithy.redrawSlots();
    }
  }

  // Load must have filled nothing here: worn gear is read from its own list, and the display side
  // needs the slot objects and trails held by PlayerData.
  void LoadShown() override {
    ItemDatabase* db = ItemDatabase::instance;
    if (!db) return;
    EquipData& worn = EquipData::Instance();
    PlayerData& record = PlayerData::Instance();
    const auto numbers = kWorn.Read("EquipData", db->itemDB.size());
    for (size_t i = 0; i < numbers.size(); ++i) {
      Item* item = Named(*db, "EquipData", kWorn, i, numbers[i]);
      if (!item) continue;
      const GearSlot slot = GearSlotForType(item->itemType);
      const GearSlot byNumber = GearSlotForNumber(item->itemNumber);
      // The slot read from the type and the slot read from the number must agree. A number that
      // gives no slot passes only for a spell, and a type that gives no slot never passes.
      if (slot == GearSlot::None || (byNumber != GearSlot::None && byNumber != slot) ||
          (byNumber == GearSlot::None && slot != GearSlot::Spell)) {
        Skip("EquipData", kWorn, i, "names item " + std::to_string(item->itemNumber) + ", which is not worn gear");
        continue;
      }
      // One item per slot: the first stored one keeps it and later ones are skipped.
      if (Item* other = worn.Worn(slot)) {
        Skip("EquipData", kWorn, i,
             "names item " + std::to_string(item->itemNumber) + " for the slot item " +
                 std::to_string(other->itemNumber) + " already fills");
        continue;
      }
      worn.Restore(*item);
      ShowGearCell(record, *item, slot);
    }
  }

  void Save() override {
    ItemDatabase* db = ItemDatabase::instance;
    Inventory* bag = Inventory::instance;
    // Without a bag the stored list is left as it was, rather than overwritten with an empty one.
    if (bag) kBag.Write(Numbers(bag->items));
    if (db)
      for (size_t p = 0; p < db->itemDB.size(); ++p) ItemEntryFields().Save(db->itemDB[p], std::to_string(p));
    kWorn.Write(Numbers(EquipData::Instance().stocks));
    kSmithy.Write(Numbers(FusionData::Instance().stocks));
  }

 private:
  // A worn item's first child of its slot object and its trail.
  static void ShowGearCell(PlayerData& record, const Item& item, GearSlot slot) {
    if (slot == GearSlot::Spell) return;  // the spell book: in the list, without a cell
    // The slot's enum value is the index into gearSlots, so the two orders must match, and Spell
    // has to return before this line.
    const int cell = static_cast<int>(slot);
    engine::ShowIfAlive(Child(record.gearSlots[static_cast<size_t>(cell)].get(), 0), true);
    PlayerData::Trail* trail = nullptr;
    switch (slot) {
      case GearSlot::Armor: trail = &record.body; break;
      case GearSlot::Glove: trail = &record.left; break;
      case GearSlot::Shoes: trail = &record.boots; break;
      case GearSlot::Helmet: trail = &record.head; break;
      case GearSlot::Trouser: trail = &record.pants; break;
      // A slot not listed above shows its cell but has no trail, so the pointer stays null.
      default: break;
    }
    if (trail) trail->Show(true, RestoredTrailColor(item.itemGrade));
  }
};

}  // namespace

// Built once on the first call and used by both Load and Save, so the two cannot drift apart in
// keys or limits.
const StoredFields<Item>& ItemEntryFields() {
  static const StoredFields<Item> fields = [] {
    StoredFields<Item> f("ItemDatabase");
    f.Int("", &Item::count, 0, {.low = 0})
        .Int("lev", &Item::lev, 0, {.low = 0})
        .Int("grade", &Item::grade, 0, {.saved = false, .low = 0});
    return f;
  }();
  return fields;
}

// Returns the same object at each call; ItemDatabase::OnDestroy compares addresses to tell whether
// this part is still registered.
SavedPart& ItemsSavedPart() {
  static ItemsPart part;
  return part;
}

}  // namespace game
