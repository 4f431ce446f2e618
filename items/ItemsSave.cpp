#include "items/ItemsSave.h"

#include <string>

#include "core/record/PlayerData.h"
#include "items/EquipData.h"
#include "items/FusionData.h"
#include "items/GearSlot.h"
#include "items/Inventory.h"
#include "items/ItemDatabase.h"
#include "platform/runtime/game_object.h"
#include "state/StoredList.h"

namespace game {

namespace {

const StoredList kBag{"invco", "inv"};
const StoredList kSmithy{"fusco", "fus"};
const StoredList kWorn{"equco", "equ"};
// The magic key: owned, it always comes back into the bag.
constexpr int kMagicKey = 160;

std::vector<int> Numbers(const std::vector<Item*>& items) {
  std::vector<int> numbers;
  for (const Item* item : items)
    if (item) numbers.push_back(item->itemNumber);
  return numbers;
}

// Child `index` of `parent`, or nullptr when there is none.
engine::GameObject* Child(engine::GameObject* parent, int index) {
  if (!parent || index < 0 || index >= parent->transform.childCount()) return nullptr;
  return &parent->transform.GetChild(index)->gameObject();
}

// A worn item restored into its hub cell, with its trail.
void ShowGearCell(PlayerData& record, EquipData& worn, Item* item) {
  GearSlot slot = GearSlotForNumber(item->itemNumber);
  if (slot == GearSlot::None) return;  // a spell book: in the list, without a cell
  int cell = static_cast<int>(slot);
  engine::ShowIfAlive(Child(record.gearSlots[static_cast<size_t>(cell)].get(), 0), true);
  if (worn.showCell) worn.showCell(cell, item);
  PlayerData::Trail* trail = nullptr;
  switch (slot) {
    case GearSlot::Armor: trail = &record.body; break;
    case GearSlot::Glove: trail = &record.left; break;
    case GearSlot::Shoes: trail = &record.boots; break;
    case GearSlot::Helmet: trail = &record.head; break;
    case GearSlot::Trouser: trail = &record.pants; break;
    default: break;
  }
  if (trail) {
    trail->on = true;
    trail->startColor = RestoredTrailColor(item->itemGrade);
  }
}

class ItemsPart : public SavedPart {
 public:
  void Load() override {
    ItemDatabase* db = ItemDatabase::instance;
    if (!db) return;
    Inventory* bag = Inventory::instance;
    // The bag: each stored number, looked up in the database and granted once.
    if (bag) {
      for (const auto& number : kBag.Read("Inventory", db->itemDB.size())) {
        if (!number) continue;
        Item* item = db->FindByNumber(*number);
        if (!item || bag->AddItem(item, 1)) continue;
        // The bag starts every scene at its first capacity, while the saved
        // bag may have filled cells bought later: a cell the player already
        // had is put back rather than dropped from the bag for good.
        if (!bag->Contains(item)) {
          bag->items.push_back(item);
          item->count = 1;
        }
      }
    }
    // The database's values replace the counts the bag just set.
    for (size_t p = 0; p < db->itemDB.size(); ++p) ItemEntryFields().Load(db->itemDB[p], std::to_string(p));
    Item* key = db->At(kMagicKey);
    if (bag && key && key->count != 0 && !bag->Contains(key)) bag->items.push_back(key);
    // The smithy's cells.
    FusionData& smithy = FusionData::Instance();
    for (const auto& number : kSmithy.Read("FusionData", db->itemDB.size())) {
      if (!number) continue;
      if (Item* item = db->FindByNumber(*number)) {
        smithy.stocks.push_back(item);
        if (smithy.redrawSlots) smithy.redrawSlots();
      }
    }
  }

  void LoadShown() override {
    ItemDatabase* db = ItemDatabase::instance;
    if (!db) return;
    EquipData& worn = EquipData::Instance();
    PlayerData& record = PlayerData::Instance();
    for (const auto& number : kWorn.Read("EquipData", db->itemDB.size())) {
      if (!number) continue;
      Item* item = db->FindByNumber(*number);
      if (!item) continue;
      worn.stocks.push_back(item);
      ShowGearCell(record, worn, item);
    }
  }

  void Save() override {
    ItemDatabase* db = ItemDatabase::instance;
    Inventory* bag = Inventory::instance;
    if (bag) kBag.Write(Numbers(bag->items));
    if (db)
      for (size_t p = 0; p < db->itemDB.size(); ++p) ItemEntryFields().Save(db->itemDB[p], std::to_string(p));
    kWorn.Write(Numbers(EquipData::Instance().stocks));
    kSmithy.Write(Numbers(FusionData::Instance().stocks));
  }
};

}  // namespace

const StoredFields<Item>& ItemEntryFields() {
  static const StoredFields<Item> fields = [] {
    StoredFields<Item> f("ItemDatabase");
    f.Int("", &Item::count, 0).Int("lev", &Item::lev, 0).Int("grade", &Item::grade, 0, kWrittenElsewhere);
    return f;
  }();
  return fields;
}

SavedPart& ItemsSavedPart() {
  static ItemsPart part;
  return part;
}

}  // namespace game
