/*
 * Reads the forest's data table row by row into a ForestLayout and checks its counts. Surplus
 * trees and points are reported at their own row, while missing ones can only be known after the
 * last row. File order is kept in both lists, and the templates' order matters because TemplateFor
 * yields an index.
 */
#include "spirits/forest/ForestTable.h"

#include "spirits/forest/ForestRules.h"

namespace game {

namespace {
constexpr NumberRange kWorld{.min = -1000, .max = 1000};
}  // namespace

std::filesystem::path ForestTable::DefaultFile() { return DataDir() / "forest.tsv"; }

ForestLayout ForestTable::Load(const std::filesystem::path& file) {
  DataTable table = DataTable::Load(file);
  ForestLayout layout;
  int trees = 0;
  for (const DataTable::Row& row : table.rows()) {
    const std::string& kind = row.OneOf("kind", {"tree", "point", "template"});
    // Template rows carry no position, so they are finished here, before x and z are read.
    if (kind == "template") {
      ForestTemplateRow t;
      t.name = row.NonEmpty("name");
      t.moveSpeed = row.Positive("moveSpeed", 20);
      t.attackCoolTime = row.Positive("attackCoolTime", 10);
      t.damage = row.Number("damage", {.min = 0, .max = 10000});
      t.width = row.Positive("width", 4);
      layout.templates.push_back(std::move(t));
      continue;
    }
    const engine::Vec3 at{row.Number("x", kWorld), 0, row.Number("z", kWorld)};
    if (kind == "tree") {
      if (++trees > 1) row.Fail("the forest has one tree");
      layout.tree = at;
      layout.treeHp = row.Positive("hp", 1e7f);
    } else {
      // Tested before the push, so the eleventh point is the row reported.
      if (layout.points.size() == forest::kSpawnPoints) row.Fail("the forest has ten spawn points");
      layout.points.push_back(at);
    }
  }
  if (trees != 1) table.Fail(table.lastLine(), "the forest needs its tree");
  if (layout.points.size() != forest::kSpawnPoints) table.Fail(table.lastLine(), "the forest needs ten spawn points");
  if (layout.templates.size() != forest::kTemplates) table.Fail(table.lastLine(), "the forest needs nine enemy templates");
  return layout;
}

const ForestLayout& ForestTable::Shipped() {
  // Loaded on the first call and shared afterwards; if Load throws, the static stays unset and the
  // next call tries again.
  static const ForestLayout layout = Load(DefaultFile());
  return layout;
}

DataProblems ForestTable::CheckShipped() {
  DataProblems problems;
  // Reads the file afresh instead of using Shipped's stored layout, and gathers problems for the
  // caller.
  TryLoad(problems, [] { Load(DefaultFile()); });
  return problems;
}

}  // namespace game
