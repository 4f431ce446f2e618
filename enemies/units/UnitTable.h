#pragma once
// The authored unit table: all 45 unit kinds, one row each, in kind order
// (grammar in data/README.md). Loading checks every row; an error names
// "units.tsv:line".
#include <filesystem>
#include <string_view>
#include <vector>

#include "core/record/DataTable.h"
#include "enemies/units/UnitKind.h"

namespace game {

class UnitTable {
 public:
  static constexpr int kKinds = 45;

  // Reads and checks a table; throws DataTableError naming the file and line.
  static std::vector<UnitKind> Load(const std::filesystem::path& file);
  static std::vector<UnitKind> Build(const DataTable& table);
  static std::filesystem::path DefaultFile();
  // The shipped table, read once.
  static const std::vector<UnitKind>& Shipped();
  // The boot's load-and-check: the table of the data folder, read afresh.
  static DataProblems CheckShipped();
  // Kind k of the shipped table; throws std::out_of_range outside 0..44.
  static const UnitKind& Of(int kind);

  // The allied unit classes a twin may name.
  static bool IsTwinClass(std::string_view name);
};

}  // namespace game
