#pragma once
// The master list of every item. An entry's position is its id in save keys
// and grants; the item number is its identity (see Item).
#include <filesystem>
#include <string>
#include <vector>

#include "items/model/Item.h"
#include "platform/runtime/component.h"

namespace game {

class ItemDatabase : public engine::Component {
 public:
  // The database of the scene: the last one created.
  static ItemDatabase* instance;

  // Places the game relies on: the magic key, and the gear of kinds 2 to 30
  // at kind x 5 + tier (tier 0 normal to 4 legend).
  static constexpr int kMagicKey = 160;
  static constexpr int kFirstGearKind = 2, kLastGearKind = 30;
  static constexpr int GearIndex(int kind, int tier) { return kind * 5 + tier; }

  // Entries never move once loaded: others keep pointers to them.
  std::vector<Item> itemDB;

  // Reads the authored table (data/items.tsv); throws DataTableError naming
  // the file and line of a bad row.
  static std::vector<Item> LoadTable(const std::filesystem::path& file);
  static std::filesystem::path DefaultTable();
  // The boot's load-and-check: the table of the data folder, read afresh.
  static std::vector<std::string> CheckShipped();

  // Position of the first entry with this item number, or -1.
  int IndexOf(int itemNumber) const;
  // The database index of an item: the first entry with its number.
  int IndexOf(const Item& item) const { return IndexOf(item.itemNumber); }
  // The first entry with this item number, or nullptr.
  Item* FindByNumber(int itemNumber);
  // The entry at a position, or nullptr outside the list.
  Item* At(int index);

 protected:
  void OnCreate() override;
  void OnDestroy() override;
};

}  // namespace game
