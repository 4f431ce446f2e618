/*
 * Turns the table of guide marks into StoryMark records and rejects a table that breaks its rules.
 * Load and Parse differ only in where the text comes from: both hand a DataTable to Read, which
 * takes the rows in file order. The two name sets decide whether a row is held to the rule for
 * single fields or the one for arrays. CheckShipped runs the same load, but collects the problems
 * for its caller.
 */
#include "campaign/story/StoryMarks.h"

#include <map>
#include <set>

#include "core/record/DataTable.h"

namespace game {

namespace {

// A mark stands within 1000 units of the world's origin, at most 64 to an
// array (data/README.md).
constexpr NumberRange kWorld{.min = -1000, .max = 1000};
constexpr IntRange kIndex{.min = 0, .max = 63};

// `up` and `startAlarm` are the opening's (data/opening.tsv); `lev` marks HUD buttons.
const std::set<std::string> kSingles = {"left",     "left2",       "right",     "down",
                                        "oldArrow", "fusionAlarm", "questArti", "mineAlarm"};
// A name in this set or the one above also needs an entry in the field maps of StoryPart.cpp,
// because BuildMarks dereferences the result of that lookup.
const std::set<std::string> kArrays = {"startAlarm2", "startAlarm3", "itemAlarm",   "resetAlarm",
                                       "artiAlarm",   "forestAlarm", "elementAlarm", "zombieArrow"};

std::vector<StoryMark> Read(const DataTable& table) {
  std::vector<StoryMark> marks;
  std::set<std::string> singlesSeen;
  std::map<std::string, int> nextIndex;
  for (const DataTable::Row& row : table.rows()) {
    StoryMark mark;
    mark.field = row.Text("field");
    mark.where = row.Where();
    if (StoryMarks::IsSingle(mark.field)) {
      if (!row.Unset("index")) row.Fail("'" + mark.field + "' is a single field: its index must be -");
      if (!singlesSeen.insert(mark.field).second) row.Fail("'" + mark.field + "' is listed twice");
    } else if (StoryMarks::IsArray(mark.field)) {
      mark.index = row.Int("index", kIndex);
      int& next = nextIndex[mark.field];
      // A field's first row expects 0, as the map starts a new count there. After entries 0 and 1
      // the next must be 2, so a second 1 fails as a duplicate and a 3 as a gap. Rows of other
      // fields may lie between.
      if (mark.index != next)
        row.Fail("'" + mark.field + "' entry " + row.Text("index") + " out of order: expected " + std::to_string(next));
      ++next;
    } else {
      row.Fail("'" + mark.field + "' is no arrow or marker of the story director");
    }
    mark.place = row.OneOf("place", {"Town", "Grave"});
    mark.x = row.Number("x", kWorld);
    mark.z = row.Number("z", kWorld);
    marks.push_back(mark);
  }
  return marks;
}

}  // namespace

std::filesystem::path StoryMarks::DefaultTable() { return DataDir() / "story_marks.tsv"; }

std::vector<StoryMark> StoryMarks::Load(const std::filesystem::path& file) { return Read(DataTable::Load(file)); }

std::vector<StoryMark> StoryMarks::Parse(const std::string& text, const std::string& name) {
  return Read(DataTable::Parse(text, name));
}

DataProblems StoryMarks::CheckShipped() {
  DataProblems problems;
  TryLoad(problems, [] { Load(DefaultTable()); });
  return problems;
}

bool StoryMarks::IsSingle(const std::string& field) { return kSingles.count(field) > 0; }
bool StoryMarks::IsArray(const std::string& field) { return kArrays.count(field) > 0; }

}  // namespace game
