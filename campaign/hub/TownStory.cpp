/*
 * Reads the rows that tie the arrival volume's figure and mark indices to objects of the town,
 * then checks those names against the town's stations. Faults within one row stop the reading,
 * while faults between rows or against the town are collected and returned together. Row order
 * carries meaning: a figure has to be listed before another row may name it as its object.
 */
#include "campaign/hub/TownStory.h"

#include <algorithm>

#include "campaign/hub/TutArrive.h"
#include "core/language/Texts.h"
#include "core/record/DataTable.h"

namespace game {

namespace {

// The highest index of each list.
int Limit(std::string_view list) {
  // Limits are inclusive, so 11 figures allow 0 to 10 and 9 marks allow 0 to 8. They follow the
  // constants of TutArrive, whose lists have those sizes.
  if (list == "npc") return TutArrive::kFigures - 1;
  if (list == "mark") return TutArrive::kMarks - 1;
  if (list == "fusion" || list == "arti") return 0;
  if (list == "figure") return TutArrive::kFigures - 1;
  return -1;
}

std::vector<TownStoryRow> FromTable(const DataTable& table) {
  std::vector<TownStoryRow> rows;
  for (const DataTable::Row& row : table.rows()) {
    TownStoryRow r;
    r.list = row.OneOf("list", {"figure", "npc", "mark", "fusion", "arti"});
    // The list has to be read first, because it decides the range of the index.
    r.index = row.Int("index", {.min = 0, .max = Limit(r.list)});
    r.object = row.NonEmpty("object");
    r.beside = row.Text("beside");
    r.where = row.Where();
    if (row.Unset("object")) row.Fail("an object is needed");
    // Fails when both sides agree: a figure with no station beside it, or another list's row that
    // names one.
    if ((r.list == "figure") == row.Unset("beside")) {
      row.Fail("a figure names the station it stands beside, the others '-'");
    }
    if ((r.list == "figure") == (row.Unset("label") || row.Unset("labelEng"))) {
      row.Fail("a figure has a name in both languages, the others '-'");
    }
    if (r.list == "figure") r.label = {ReadTextCell(row, "label", table), ReadTextCell(row, "labelEng", table)};
    rows.push_back(std::move(r));
  }
  return rows;
}

}  // namespace

std::filesystem::path TownStory::DefaultFile() { return DataDir() / "town_story.tsv"; }

std::vector<TownStoryRow> TownStory::Load(const std::filesystem::path& file) {
  return FromTable(DataTable::Load(file));
}

std::vector<TownStoryRow> TownStory::Parse(std::string_view text, std::string name) {
  return FromTable(DataTable::Parse(text, std::move(name)));
}

const std::vector<TownStoryRow>& TownStory::Shipped() {
  static const std::vector<TownStoryRow> rows = Load(DefaultFile());
  return rows;
}

std::vector<std::string> TownStory::Check(const std::vector<TownStoryRow>& rows, const std::vector<TownSpot>& town) {
  std::vector<std::string> errors;
  auto isStation = [&](const std::string& name) {
    return std::any_of(town.begin(), town.end(), [&](const TownSpot& s) { return s.name == name; });
  };
  std::vector<std::string> figures;
  for (size_t i = 0; i < rows.size(); ++i) {
    const TownStoryRow& r = rows[i];
    if (r.list == "figure") {
      if (!isStation(r.beside)) errors.push_back(r.where + ": '" + r.beside + "' is no station of the town");
      figures.push_back(r.object);
    } else {
      // "Keeper" has 6 letters, so "ForestKeeper" is looked up as station "Forest"; the bare word
      // "Keeper" is too short to count.
      const bool keeper = r.object.size() > 6 && r.object.ends_with("Keeper") &&
                          isStation(r.object.substr(0, r.object.size() - 6));
      const bool figure = std::find(figures.begin(), figures.end(), r.object) != figures.end();
      if (!isStation(r.object) && !keeper && !figure) {
        errors.push_back(r.where + ": '" + r.object + "' is no station, keeper or figure of the town");
      }
    }
    // Indices are unique per list: npc 3 and mark 3 may both exist, a second mark 3 may not.
    for (size_t j = 0; j < i; ++j) {
      if (rows[j].list == r.list && rows[j].index == r.index) {
        errors.push_back(r.where + ": " + r.list + " " + std::to_string(r.index) + " is given twice");
      }
    }
  }
  return errors;
}

DataProblems TownStory::CheckShipped() {
  DataProblems problems;
  std::vector<TownStoryRow> rows;
  std::vector<TownSpot> town;
  // town.tsv's own load is TownLayout::CheckShipped's problem.
  DataProblems ignored;
  // A story table that fails to load is reported, and the town is then not read.
  if (!TryLoad(problems, [&] { rows = Load(DefaultFile()); }) ||
      !TryLoad(ignored, [&] { town = TownLayout::Load(TownLayout::DefaultFile()); }))
    return problems;
  return Check(rows, town);
}

}  // namespace game
