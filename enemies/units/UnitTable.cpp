#include "enemies/units/UnitTable.h"

#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/runtime/format.h"

namespace game {

namespace {

constexpr std::array<std::string_view, 8> kTwinClasses = {
    "RevivedZombie",    "RevivedZombieBoss",   "RevivedGolem",    "RevivedMage",
    "RevivedMageGolem", "RevivedBossBetrayer", "RevivedBossDark", "RevivedBossDwarf",
};

float Positive(const DataTable& table, const DataTable::Row& row, std::string_view column) {
  float value = 0;
  const std::string& text = row.Text(column);
  if (!engine::Format::TryParseFloat(text, value, engine::Culture::Invariant()) || !std::isfinite(value) ||
      !(value > 0)) {
    table.Fail(row.line(), std::string(column) + " must be a positive number, found '" + text + "'");
  }
  return value;
}

}  // namespace

bool UnitTable::IsTwinClass(std::string_view name) {
  for (std::string_view c : kTwinClasses) {
    if (c == name) return true;
  }
  return false;
}

std::filesystem::path UnitTable::DefaultFile() { return DataDir() / "units.tsv"; }

std::vector<UnitKind> UnitTable::Load(const std::filesystem::path& file) { return Build(DataTable::Load(file)); }

std::vector<UnitKind> UnitTable::Build(const DataTable& table) {
  std::vector<UnitKind> kinds;
  for (const DataTable::Row& row : table.rows()) {
    UnitKind unit;
    unit.kind = row.Int("kind");
    if (unit.kind != static_cast<int>(kinds.size())) {
      table.Fail(row.line(), "kind must be " + std::to_string(kinds.size()) + " (the row's position), found " +
                                 std::to_string(unit.kind));
    }
    if (unit.kind >= kKinds) table.Fail(row.line(), "more than " + std::to_string(kKinds) + " unit kinds");
    const std::string& className = row.Text("class");
    std::optional<EnemyClass> enemyClass = EnemyClassFromName(className);
    if (!enemyClass) table.Fail(row.line(), "unknown enemy class '" + className + "'");
    if (*enemyClass == EnemyClass::EnemyBeginner) {
      table.Fail(row.line(), "the tutorial enemy is not a unit kind of its own");
    }
    unit.enemyClass = *enemyClass;
    unit.moveSpeed = Positive(table, row, "moveSpeed");
    unit.attackCoolTime = Positive(table, row, "attackCoolTime");
    unit.monNum = row.Int("monNum");
    if (unit.monNum < 0) table.Fail(row.line(), "monNum must not be negative");
    unit.twin = row.Text("twin");
    if (!IsTwinClass(unit.twin)) table.Fail(row.line(), "unknown allied twin class '" + unit.twin + "'");
    kinds.push_back(std::move(unit));
  }
  if (static_cast<int>(kinds.size()) != kKinds) {
    table.Fail(table.rows().empty() ? 1 : table.rows().back().line(),
               "the table holds " + std::to_string(kinds.size()) + " unit kinds, not " + std::to_string(kKinds));
  }
  return kinds;
}

const std::vector<UnitKind>& UnitTable::Shipped() {
  static const std::vector<UnitKind> table = Load(DefaultFile());
  return table;
}

const UnitKind& UnitTable::Of(int kind) {
  if (kind < 0 || kind >= kKinds) throw std::out_of_range("unit kind " + std::to_string(kind) + " is not 0..44");
  return Shipped()[static_cast<size_t>(kind)];
}

}  // namespace game
