/*
 * Turns the rows of the unit table into a vector whose index is the unit kind. Load reads a file
 * and hands it to Build, which does the checking; Shipped keeps one loaded copy for the whole run,
 * and Of looks kinds up in it.
 */
#include "enemies/units/UnitTable.h"

#include <array>
#include <stdexcept>
#include <string>

namespace game {

namespace {

// A unit walks at most 100 units a second and waits at most 60 s between
// attacks; its variant is a small number (data/README.md).
constexpr float kFastest = 100, kLongestCooldown = 60;
constexpr IntRange kVariant{.min = 0, .max = 9};

constexpr std::array<std::string_view, 8> kTwinClasses = {
    "RevivedZombie",    "RevivedZombieBoss",   "RevivedGolem",    "RevivedMage",
    "RevivedMageGolem", "RevivedBossBetrayer", "RevivedBossDark", "RevivedBossDwarf",
};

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
    // Gaps, duplicates and swapped rows all stop here: the third row must say kind 2. Of relies on
    // this when it indexes by kind.
    if (unit.kind != static_cast<int>(kinds.size())) {
      row.Fail("kind must be " + std::to_string(kinds.size()) + " (the row's position), found " +
               std::to_string(unit.kind));
    }
    if (unit.kind >= kKinds) row.Fail("more than " + std::to_string(kKinds) + " unit kinds");
    std::optional<EnemyClass> enemyClass = EnemyClassFromName(row.Text("class"));
    // Refuse must not return, because the class is dereferenced next.
    if (!enemyClass) row.Refuse("class", "is not an enemy class");
    if (*enemyClass == EnemyClass::EnemyBeginner) row.Fail("the tutorial enemy is not a unit kind of its own");
    unit.enemyClass = *enemyClass;
    unit.moveSpeed = row.Positive("moveSpeed", kFastest);
    unit.attackCoolTime = row.Positive("attackCoolTime", kLongestCooldown);
    unit.monNum = row.Int("monNum", kVariant);
    unit.twin = row.OneOf("twin", kTwinClasses);
    kinds.push_back(std::move(unit));
  }
  // Only a short table gets this far, since a 46th row (kind 45) already failed in the loop.
  if (static_cast<int>(kinds.size()) != kKinds) {
    table.Fail(table.lastLine(),
               "the table holds " + std::to_string(kinds.size()) + " unit kinds, not " + std::to_string(kKinds));
  }
  return kinds;
}

DataProblems UnitTable::CheckShipped() {
  DataProblems problems;
  // The loaded rows are dropped; only the problems matter, and the copy held by Shipped is not
  // touched.
  TryLoad(problems, [] { Load(DefaultFile()); });
  return problems;
}

const std::vector<UnitKind>& UnitTable::Shipped() {
  // If Load throws, the static stays unset and the next call reads the file again.
  static const std::vector<UnitKind> table = Load(DefaultFile());
  return table;
}

const UnitKind& UnitTable::Of(int kind) {
  // Checked before Shipped is called, so a bad kind throws without loading the table.
  if (kind < 0 || kind >= kKinds) throw std::out_of_range("unit kind " + std::to_string(kind) + " is not 0..44");
  return Shipped()[static_cast<size_t>(kind)];
}

}  // namespace game
