#pragma once
// The authored spirit forest (data/forest.tsv): the spirit tree with its
// health, the ten spawn points of the enemies and the nine enemy templates'
// values, in the order the kill count picks them.
#include <filesystem>
#include <string>
#include <vector>

#include "core/record/DataTable.h"
#include "platform/runtime/math.h"

namespace game {

struct ForestTemplateRow {
  std::string name;  // the enemy body's name, which its look in art.tsv goes by
  float moveSpeed = 0, attackCoolTime = 0, damage = 0, width = 0;
};

struct ForestLayout {
  engine::Vec3 tree{};
  float treeHp = 0;
  std::vector<engine::Vec3> points;
  std::vector<ForestTemplateRow> templates;
};

class ForestTable {
 public:
  // Reads the table; throws DataTableError naming the file and line.
  static ForestLayout Load(const std::filesystem::path& file);
  static std::filesystem::path DefaultFile();
  // The authored table, read once.
  static const ForestLayout& Shipped();
  static DataProblems CheckShipped();
};

}  // namespace game
