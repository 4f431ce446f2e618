/*
 * Reads the raised units' rows into a vector whose index is the kind number. Read parses and
 * checks, Load feeds it from a file, and Shipped keeps the first successful result, while
 * CheckShipped loads again to gather problems. Class and look names come from the unit table
 * instead.
 */
#include "army/units/AllyTable.h"

#include "state/UnitProgress.h"
#include "enemies/units/UnitTable.h"

namespace game {

namespace {
// A raised unit's hit points at most 10,000,000 and damage 1,000,000; it walks
// at most 100 units a second and waits at most 60 s between attacks
// (data/README.md).
constexpr float kMostHp = 1e7f, kMostDamage = 1e6f, kFastest = 100, kLongestCooldown = 60;
constexpr IntRange kVariant{.min = 0, .max = 1};
}  // namespace

bool AllyTable::IsRanged(std::string_view unitClass) {
  return unitClass == "RevivedMage" || unitClass == "RevivedMageGolem" || unitClass == "RevivedBossBetrayer" ||
         unitClass == "RevivedBossDark" || unitClass == "RevivedBossDwarf";
}

const std::string& AllyTable::ClassOf(int mon) { return UnitTable::Of(mon).twin; }

std::string AllyTable::LookOf(int mon) { return std::string(EnemyClassName(UnitTable::Of(mon).enemyClass)); }

std::filesystem::path AllyTable::DefaultFile() { return DataDir() / "allies.tsv"; }

std::vector<AllyTemplate> AllyTable::Load(const std::filesystem::path& file) { return Read(DataTable::Load(file)); }

std::vector<AllyTemplate> AllyTable::Read(const DataTable& table) {
  std::vector<AllyTemplate> units;
  for (const DataTable::Row& row : table.rows()) {
    AllyTemplate u;
    u.mon = row.Int("mon");
    // The row's position doubles as the kind index, so a gap, a duplicate or a swapped row fails
    // here: after three rows the next must carry mon 3.
    if (u.mon != static_cast<int>(units.size())) {
      row.Fail("mon " + std::to_string(u.mon) + " where " + std::to_string(units.size()) + " was expected");
    }
    u.maxHp = row.Positive("maxHp", kMostHp);
    u.currentHp = row.Positive("currentHp", kMostHp);
    u.damage = row.Positive("damage", kMostDamage);
    u.attackCoolTime = row.Positive("attackCoolTime", kLongestCooldown);
    u.moveSpeed = row.Positive("moveSpeed", kFastest);
    u.monNum = row.Int("monNum", kVariant);
    u.name = {ReadTextCell(row, "name", table), ReadTextCell(row, "nameEng", table)};
    if (u.name.ko.empty() || u.name.en.empty()) row.Fail("a kind needs its name in both languages");
    // Kinds come in zones of five with the captain last: 4, 9, 14 and so on.
    const bool captain = u.mon % 5 == 4;
    if (captain) {
      u.ability = {ReadTextCell(row, "ability", table), ReadTextCell(row, "abilityEng", table)};
      // A captain's "-" is refused like an empty text, because "-" is how the other roles say they
      // have none.
      if (u.ability.ko.empty() || u.ability.en.empty() || u.ability.ko == "-" || u.ability.en == "-") {
        row.Fail("a captain needs its ability in both languages");
      }
    } else {
      if (!row.Unset("ability") || !row.Unset("abilityEng")) row.Fail("only a captain has an ability ('-' here)");
    }
    units.push_back(std::move(u));
  }
  // The position check cannot notice a table that stops early or runs on; this count does.
  if (units.size() != static_cast<size_t>(kUnitKinds)) {
    table.Fail(table.lastLine(),
               "expected " + std::to_string(kUnitKinds) + " kinds, found " + std::to_string(units.size()));
  }
  return units;
}

DataProblems AllyTable::CheckShipped() {
  DataProblems problems;
  TryLoad(problems, [] { Load(DefaultFile()); });
  return problems;
}

const std::vector<AllyTemplate>& AllyTable::Shipped() {
  // The file is read at the first call. If Load throws, the static stays uninitialised and the
  // next call tries again.
  static const std::vector<AllyTemplate> units = Load(DefaultFile());
  return units;
}

}  // namespace game
