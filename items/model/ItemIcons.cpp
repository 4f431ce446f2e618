/*
 * Reads the table that pairs picture names with cells of the icon sheet, and checks that each
 * picture the item table names is listed there.
 */
#include "items/model/ItemIcons.h"

#include <set>

#include "items/model/ItemDatabase.h"

namespace game {

std::filesystem::path ItemIcons::DefaultFile() { return DataDir() / "item_icons.tsv"; }

std::vector<ItemIcon> ItemIcons::Load(const std::filesystem::path& file) {
  DataTable table = DataTable::Load(file);
  std::vector<ItemIcon> icons;
  std::set<std::string, std::less<>> names;
  for (const DataTable::Row& row : table.rows()) {
    ItemIcon icon;
    icon.image = row.NonEmpty("image");
    // The set is kept only to catch a repeated name: insert reports false in second when the name
    // is already in it.
    if (!names.insert(icon.image).second) row.Fail("image " + icon.image + " appears twice");
    // The last cell is 8 * 32 - 1 = 255, counted from 0.
    icon.icon = row.Int("icon", {.min = 0, .max = kColumns * kRows - 1});
    icon.line = row.line();
    icons.push_back(std::move(icon));
  }
  return icons;
}

DataProblems ItemIcons::CheckShipped() {
  DataProblems problems;
  std::set<std::string, std::less<>> names;
  TryLoad(problems, [&] {
    for (ItemIcon& icon : Load(DefaultFile())) names.insert(std::move(icon.image));
  });
  // With no icon table loaded the name set would be empty, and item rows would be blamed for a
  // fault of the other table.
  if (!problems.empty()) return problems;
  // The item table's pictures, by its own lines.
  TryLoad(problems, [&] {
    DataTable items = DataTable::Load(ItemDatabase::DefaultTable());
    for (const DataTable::Row& row : items.rows()) {
      const std::string& image = row.Text("itemImage");
      if (!names.count(image)) row.Refuse("itemImage", "has no icon in item_icons.tsv");
    }
  });
  return problems;
}

}  // namespace game
