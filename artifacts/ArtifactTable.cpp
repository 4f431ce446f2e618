/*
 * Reads the artifact table and accepts it only if it lists every grade in order, complete, with
 * the effect the game has at each place. Load and Parse both end in From, which checks the rows in
 * one pass and notes where each grade starts. At relies on that order: it adds the index to the
 * grade's start instead of searching.
 */
#include "artifacts/ArtifactTable.h"

#include <vector>

namespace game {

namespace {

std::vector<std::string_view> EffectNames() {
  std::vector<std::string_view> names;
  for (int e = 0; e < kArtifactEffects; ++e) names.push_back(ArtifactEffectName(static_cast<ArtifactEffect>(e)));
  return names;
}

// Both languages are required; a blank cell refuses the row under its own column name.
TextPair ReadPair(const DataTable::Row& row, const DataTable& table, std::string_view ko, std::string_view en) {
  TextPair pair{ReadTextCell(row, ko, table), ReadTextCell(row, en, table)};
  if (pair.ko.empty()) row.Refuse(ko, "is no text");
  if (pair.en.empty()) row.Refuse(en, "is no text");
  return pair;
}

}  // namespace

std::filesystem::path ArtifactTable::DefaultFile() { return DataDir() / "artifacts.tsv"; }

ArtifactTable ArtifactTable::From(const DataTable& table) {
  static const std::vector<std::string_view> names = EffectNames();
  ArtifactTable t;
  // Grade 1 starts at row 0, which first_ already holds from its initializer. `next` is the index
  // the coming row must have.
  int grade = 1, next = 0;
  for (const DataTable::Row& row : table.rows()) {
    ArtifactRow r;
    r.grade = row.Int("grade", {.min = 1, .max = kArtifactGrades});
    if (r.grade < grade) row.Refuse("grade", "comes after grade " + std::to_string(grade));
    // A new grade closes the one before it, which must be complete by now. A table that begins
    // with grade 2 fails here too, as grade 1 has no artifacts yet.
    if (r.grade > grade) {
      if (next != ArtifactsOfGrade(grade)) {
        row.Fail("grade " + std::to_string(grade) + " has " + std::to_string(next) + " artifacts, the game has " +
                 std::to_string(ArtifactsOfGrade(grade)));
      }
      if (r.grade != grade + 1) row.Refuse("grade", "skips grade " + std::to_string(grade + 1));
      grade = r.grade;
      next = 0;
      // Taken before the row is appended, so the size is this row's own position.
      t.first_[grade] = static_cast<int>(t.rows_.size());
    }
    r.index = row.Int("index", {.min = 0, .max = ArtifactsOfGrade(r.grade) - 1});
    // Refuses gaps and duplicates alike: after index 3 only index 4 passes.
    if (r.index != next) row.Refuse("index", "is not the next of grade " + std::to_string(r.grade) + ", " + std::to_string(next));
    const std::string& effect = row.OneOf("effect", names);
    // Both lookups are dereferenced unchecked: the name has passed OneOf, and the grade and index
    // their ranges.
    r.effect = *ArtifactEffectNamed(effect);
    const ArtifactEffect game = *ArtifactEffectAt(r.grade, r.index);
    if (r.effect != game) {
      row.Refuse("effect", "is not what the game does with this artifact: it does '" +
                               std::string(ArtifactEffectName(game)) + "'");
    }
    r.icon = row.NonEmpty("icon");
    r.name = ReadPair(row, table, "name_ko", "name_en");
    r.text = ReadPair(row, table, "text_ko", "text_en");
    r.where = row.Where();
    t.rows_.push_back(std::move(r));
    ++next;
  }
  // No later row closes the last grade, so it is counted here. A table without rows also ends
  // here, with grade 1 at 0 artifacts.
  if (next != ArtifactsOfGrade(grade)) {
    table.Fail(table.lastLine(), "grade " + std::to_string(grade) + " has " + std::to_string(next) +
                                     " artifacts, the game has " + std::to_string(ArtifactsOfGrade(grade)));
  }
  if (grade != kArtifactGrades) {
    table.Fail(table.lastLine(), "the table ends after grade " + std::to_string(grade) + ", the game has grades up to " +
                                     std::to_string(kArtifactGrades));
  }
  return t;
}

ArtifactTable ArtifactTable::Load(const std::filesystem::path& file) { return From(DataTable::Load(file)); }

ArtifactTable ArtifactTable::Parse(std::string_view text, std::string name) {
  return From(DataTable::Parse(text, std::move(name)));
}

const ArtifactTable& ArtifactTable::Shipped() {
  // Read on the first call. If loading throws, the static stays uninitialized and the next call
  // tries again.
  static const ArtifactTable table = Load(DefaultFile());
  return table;
}

DataProblems ArtifactTable::CheckShipped() {
  DataProblems problems;
  TryLoad(problems, [] { Load(DefaultFile()); });
  return problems;
}

const ArtifactRow* ArtifactTable::At(int grade, int index) const {
  if (grade < 1 || grade > kArtifactGrades || index < 0 || index >= ArtifactsOfGrade(grade)) return nullptr;
  const size_t at = static_cast<size_t>(first_[grade] + index);
  // The size check covers a table that was never filled, whose starts are all 0.
  return at < rows_.size() ? &rows_[at] : nullptr;
}

}  // namespace game
