/*
 * Reads the achievement data into rows and refuses a table the board could not work with. Load and
 * Parse both end in From, which checks each row and then the whole. Shipped keeps one loaded copy
 * for the game.
 */
#include "rewards/AchievementTable.h"

#include <string>

namespace game {

namespace {

// Both languages must have a text, so the board never shows a blank one.
TextPair ReadPair(const DataTable::Row& row, const DataTable& table, std::string_view ko, std::string_view en) {
  TextPair pair{ReadTextCell(row, ko, table), ReadTextCell(row, en, table)};
  if (pair.ko.empty()) row.Refuse(ko, "is no text");
  if (pair.en.empty()) row.Refuse(en, "is no text");
  return pair;
}

}  // namespace

std::filesystem::path AchievementTable::DefaultFile() { return DataDir() / "achievements.tsv"; }

AchievementTable AchievementTable::From(const DataTable& table) {
  AchievementTable t;
  int total = 0;
  for (const DataTable::Row& row : table.rows()) {
    const int n = row.Int("number", {.min = 0, .max = kCount - 1});
    // The number must equal the count of rows so far, which lets At use it as an index. After 0
    // and 1, a 3 is refused because 2 is due.
    if (n != static_cast<int>(t.rows_.size())) {
      row.Refuse("number", "is not the next achievement, " + std::to_string(t.rows_.size()));
    }
    AchievementRow r;
    r.points = row.Int("points", {.min = 1, .max = 6});
    // The range above still lets 2, 4 and 5 through.
    if (r.points != 1 && r.points != 3 && r.points != 6) row.Refuse("points", "is not 1, 3 or 6");
    r.name = ReadPair(row, table, "name_ko", "name_en");
    r.effect = ReadPair(row, table, "effect_ko", "effect_en");
    r.reward = ReadPair(row, table, "reward_ko", "reward_en");
    total += r.points;
    t.rows_.push_back(std::move(r));
  }
  // The order check cannot notice rows missing at the end; this one does.
  if (static_cast<int>(t.rows_.size()) != kCount) {
    table.Fail(table.lastLine(), "the board has " + std::to_string(kCount) + " achievements, the table " +
                                     std::to_string(t.rows_.size()));
  }
  if (total < kFinalPoints) {
    table.Fail(table.lastLine(), "the points total " + std::to_string(total) + ", under the " +
                                     std::to_string(kFinalPoints) + " the final achievement needs");
  }
  return t;
}

AchievementTable AchievementTable::Load(const std::filesystem::path& file) { return From(DataTable::Load(file)); }

AchievementTable AchievementTable::Parse(std::string_view text, std::string name) {
  return From(DataTable::Parse(text, std::move(name)));
}

const AchievementTable& AchievementTable::Shipped() {
  // Loaded on the first call and kept. If loading throws, nothing is kept and the next call tries
  // again.
  static const AchievementTable table = Load(DefaultFile());
  return table;
}

DataProblems AchievementTable::CheckShipped() {
  DataProblems problems;
  // Reads the file afresh instead of going through the kept copy.
  TryLoad(problems, [] { Load(DefaultFile()); });
  return problems;
}

const AchievementRow* AchievementTable::At(int n) const {
  if (n < 0 || n >= static_cast<int>(rows_.size())) return nullptr;
  return &rows_[static_cast<size_t>(n)];
}

}  // namespace game
