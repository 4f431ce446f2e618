#include "army/units/AllyTable.h"

#include "state/UnitProgress.h"
#include "enemies/units/UnitTable.h"
#include "platform/runtime/format.h"

namespace game {

namespace {

float Positive(const DataTable& table, const DataTable::Row& row, std::string_view column) {
  float value = 0;
  const std::string& text = row.Text(column);
  if (!engine::Format::TryParseFloat(text, value, engine::Culture::Invariant()) || !(value > 0)) {
    table.Fail(row.line(), "column '" + std::string(column) + "': '" + text + "' is not a positive number");
  }
  return value;
}

}  // namespace

bool AllyTable::IsRanged(std::string_view unitClass) {
  return unitClass == "RevivedMage" || unitClass == "RevivedMageGolem" || unitClass == "RevivedBossBetrayer" ||
         unitClass == "RevivedBossDark" || unitClass == "RevivedBossDwarf";
}

const std::string& AllyTable::ClassOf(int mon) { return UnitTable::Of(mon).twin; }

std::filesystem::path AllyTable::DefaultFile() { return DataDir() / "allies.tsv"; }

std::vector<AllyTemplate> AllyTable::Load(const std::filesystem::path& file) { return Read(DataTable::Load(file)); }

std::vector<AllyTemplate> AllyTable::Read(const DataTable& table) {
  std::vector<AllyTemplate> units;
  for (const DataTable::Row& row : table.rows()) {
    AllyTemplate u;
    u.mon = row.Int("mon");
    if (u.mon != static_cast<int>(units.size())) {
      table.Fail(row.line(), "mon " + std::to_string(u.mon) + " where " + std::to_string(units.size()) +
                                 " was expected");
    }
    u.maxHp = Positive(table, row, "maxHp");
    u.currentHp = Positive(table, row, "currentHp");
    u.damage = Positive(table, row, "damage");
    u.attackCoolTime = Positive(table, row, "attackCoolTime");
    u.moveSpeed = Positive(table, row, "moveSpeed");
    u.monNum = row.Int("monNum");
    units.push_back(std::move(u));
  }
  if (units.size() != static_cast<size_t>(kUnitKinds)) {
    table.Fail(table.rows().empty() ? 1 : table.rows().back().line(),
               "expected " + std::to_string(kUnitKinds) + " kinds, found " + std::to_string(units.size()));
  }
  return units;
}

const std::vector<AllyTemplate>& AllyTable::Shipped() {
  static const std::vector<AllyTemplate> units = Load(DefaultFile());
  return units;
}

}  // namespace game
