#pragma once
// The authored side of the achievement board (data/achievements.tsv, grammar
// in data/README.md): each achievement's points and its name, what it asks
// and what it pays, in both languages.
#include <filesystem>
#include <string_view>
#include <vector>

#include "core/language/Texts.h"
#include "core/record/DataTable.h"

namespace game {

struct AchievementRow {
  int points = 0;  // 1, 3 or 6
  TextPair name, effect, reward;
};

class AchievementTable {
 public:
  static constexpr int kCount = 38;
  // What the points of all achievements must reach, so that the final one can be.
  static constexpr int kFinalPoints = 100;

  static std::filesystem::path DefaultFile();
  // Reads and checks the table; throws DataTableError naming the file and
  // line: a number out of order, points other than 1, 3 or 6, an empty or
  // unreadable text, fewer or more than 38 rows, points totalling under 100.
  static AchievementTable Load(const std::filesystem::path& file);
  static AchievementTable Parse(std::string_view text, std::string name);
  static const AchievementTable& Shipped();
  static DataProblems CheckShipped();

  // Achievement n, or nullptr off the board.
  const AchievementRow* At(int n) const;

 private:
  static AchievementTable From(const DataTable& table);
  std::vector<AchievementRow> rows_;
};

}  // namespace game
