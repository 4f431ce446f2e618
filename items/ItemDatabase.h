#pragma once
// The master list of every item. An entry's position is its id in save keys
// and grants; the item number is its identity (see Item).
#include <filesystem>
#include <string>
#include <vector>

#include "items/Item.h"
#include "platform/runtime/component.h"

namespace game {

class ItemDatabase : public engine::Component {
 public:
  // The database of the scene: the last one created.
  static ItemDatabase* instance;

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
  // The first entry with this item number, or nullptr.
  Item* FindByNumber(int itemNumber);
  // The entry at a position, or nullptr outside the list.
  Item* At(int index);

 protected:
  void OnCreate() override;
  void OnDestroy() override;
};

}  // namespace game
