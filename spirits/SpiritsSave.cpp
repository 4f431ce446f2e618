/*
 * Loads and saves the spirits' part of the player's save: which spirits lie in the storage, and
 * how many units of each database entry are owned. Cells are stored by spirit number but counts by
 * position in elementDB, so reordering that table would hand saved counts to other spirits. Both
 * directions reach the live data through the instance pointers and skip what does not exist.
 */
#include "spirits/SpiritsSave.h"

#include <string>
#include <vector>

#include "spirits/ElementDatabase.h"
#include "spirits/ElementInventory.h"
#include "state/StoredList.h"

namespace game {

namespace {

const StoredList kStorage{"elementInvco", "elementInv"};

class SpiritsPart : public SavedPart {
 public:
  void Load() override {
    ElementDatabase* db = ElementDatabase::instance;
    if (!db) return;
    // The storage: cells only, the counts follow.
    if (ElementInventory* storage = ElementInventory::instance) {
      for (const auto& number : kStorage.Read("ElementInventory", db->elementDB.size())) {
        if (!number) continue;
        if (Element* spirit = db->FindByNumber(*number)) storage->AddItem(spirit);
      }
    }
    // Runs after the cells are filled, so the stored counts replace whatever AddItem left in the
    // entries.
    for (size_t p = 0; p < db->elementDB.size(); ++p) SpiritEntryFields().Load(db->elementDB[p], std::to_string(p));
    // A cell whose count came back as none owns nothing: it goes.
    if (ElementInventory* storage = ElementInventory::instance) {
      std::erase_if(storage->items, [](const Element* spirit) { return spirit == nullptr || spirit->count < 1; });
      storage->Redraw();
    }
  }

  void Save() override {
    if (ElementInventory* storage = ElementInventory::instance) {
      std::vector<int> numbers;
      // Empty cells are skipped, so the saved list closes up while keeping its order.
      for (const Element* spirit : storage->items)
        if (spirit) numbers.push_back(spirit->elementNumber);
      kStorage.Write(numbers);
    }
    if (ElementDatabase* db = ElementDatabase::instance)
      for (size_t p = 0; p < db->elementDB.size(); ++p) SpiritEntryFields().Save(db->elementDB[p], std::to_string(p));
  }
};

}  // namespace

const StoredFields<Element>& SpiritEntryFields() {
  static const StoredFields<Element> fields = [] {
    StoredFields<Element> f("ElementDatabase");
    // The lower bound of 0 keeps a negative stored count out of the entry.
    f.Int("elementCnt", &Element::count, 0, {.low = 0});
    return f;
  }();
  return fields;
}

SavedPart& SpiritsSavedPart() {
  static SpiritsPart part;
  return part;
}

}  // namespace game
