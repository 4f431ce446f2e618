#pragma once
// The icon of every item picture (data/item_icons.tsv): an `itemImage` name
// of the item table and the cell of the art package's icon sheet that shows
// it. The window's art library makes each row a UI sprite of that name, so an
// image whose sprite is an item's `itemImage` shows its icon.
#include <filesystem>
#include <string>
#include <vector>

#include "core/record/DataTable.h"

namespace game {

struct ItemIcon {
  std::string image;  // the itemImage name
  int icon = 0;       // cell of the sheet, row by row
  int line = 0;
};

class ItemIcons {
 public:
  static constexpr const char* kSheet = "images/icons/icons.png";
  static constexpr int kColumns = 8, kRows = 32, kCellPixels = 32;

  static std::filesystem::path DefaultFile();
  // Reads the table; throws DataTableError naming the file and line (a name
  // twice, a cell outside the sheet).
  static std::vector<ItemIcon> Load(const std::filesystem::path& file);
  // The boot's check: the table afresh, and a row for every itemImage of the
  // item table (named by the item table's line).
  static DataProblems CheckShipped();

  // The cell's place on the sheet in pixels (x, y of its top left corner).
  static int X(int icon) { return (icon % kColumns) * kCellPixels; }
  static int Y(int icon) { return (icon / kColumns) * kCellPixels; }
};

}  // namespace game
