#pragma once
// The authored table of raised units (data/allies.tsv): for each of the 45
// kinds the template values of its unit. The class that serves a kind is the
// kind's allied twin in the unit table (data/units.tsv).
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/language/Texts.h"
#include "core/record/DataTable.h"

namespace game {

struct AllyTemplate {
  int mon = 0;
  float maxHp = 0;
  float currentHp = 0;
  float damage = 0;
  float attackCoolTime = 0;
  float moveSpeed = 0;
  int monNum = 0;  // golems: 1 fires a laser at each strike
  TextPair name;     // what the altars call the kind
  TextPair ability;  // a captain's: what it does (empty for the other roles)
};

class AllyTable {
 public:
  // The ranged ones among the eight unit classes.
  static bool IsRanged(std::string_view unitClass);
  // The class of kind `mon`'s unit (its twin in the unit table).
  static const std::string& ClassOf(int mon);
  // The name of the enemy class kind `mon` comes from: its unit's object is
  // named so, and is drawn as that enemy (data/art.tsv).
  static std::string LookOf(int mon);

  // Reads and checks a table: 45 rows, `mon` equal to the row's position,
  // positive values, names in both languages, an ability for each captain
  // and none for the other roles. Throws DataTableError naming file:line.
  static std::vector<AllyTemplate> Load(const std::filesystem::path& file);
  static std::vector<AllyTemplate> Read(const DataTable& table);
  static std::filesystem::path DefaultFile();
  // data/allies.tsv, read once.
  static const std::vector<AllyTemplate>& Shipped();
  // The boot's load-and-check: the table of the data folder, read afresh.
  static DataProblems CheckShipped();
};

}  // namespace game
