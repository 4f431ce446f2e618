#include "campaign/story/StoryMarks.h"

#include <map>
#include <set>

#include "core/record/DataTable.h"
#include "state/StoredValue.h"

namespace game {

namespace {

// `up` and `startAlarm` are the opening's (data/opening.tsv); `lev` marks HUD buttons.
const std::set<std::string> kSingles = {"left",     "left2",       "right",     "down",
                                        "oldArrow", "fusionAlarm", "questArti", "mineAlarm"};
const std::set<std::string> kArrays = {"startAlarm2", "startAlarm3", "itemAlarm",   "resetAlarm",
                                       "artiAlarm",   "forestAlarm", "elementAlarm", "zombieArrow"};

float Coordinate(const DataTable& table, const DataTable::Row& row, const char* column) {
  const std::optional<float> value = ParseStoredFloat(row.Text(column));
  if (!value) table.Fail(row.line(), std::string(column) + " '" + row.Text(column) + "' is not a number");
  return *value;
}

std::vector<StoryMark> Read(const DataTable& table) {
  std::vector<StoryMark> marks;
  std::set<std::string> singlesSeen;
  std::map<std::string, int> nextIndex;
  for (const DataTable::Row& row : table.rows()) {
    StoryMark mark;
    mark.field = row.Text("field");
    mark.where = row.Where();
    const std::string& index = row.Text("index");
    if (StoryMarks::IsSingle(mark.field)) {
      if (index != "-") table.Fail(row.line(), "'" + mark.field + "' is a single field: its index must be -");
      if (!singlesSeen.insert(mark.field).second) table.Fail(row.line(), "'" + mark.field + "' is listed twice");
    } else if (StoryMarks::IsArray(mark.field)) {
      mark.index = row.Int("index");
      int& next = nextIndex[mark.field];
      if (mark.index != next)
        table.Fail(row.line(), "'" + mark.field + "' entry " + index + " out of order: expected " + std::to_string(next));
      ++next;
    } else {
      table.Fail(row.line(), "'" + mark.field + "' is no arrow or marker of the story director");
    }
    mark.place = row.Text("place");
    if (mark.place != "Town" && mark.place != "Grave")
      table.Fail(row.line(), "place '" + mark.place + "' is neither Town nor Grave");
    mark.x = Coordinate(table, row, "x");
    mark.z = Coordinate(table, row, "z");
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

bool StoryMarks::IsSingle(const std::string& field) { return kSingles.count(field) > 0; }
bool StoryMarks::IsArray(const std::string& field) { return kArrays.count(field) > 0; }

}  // namespace game
