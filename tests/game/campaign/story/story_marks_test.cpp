// The story director's marks table: the shipped one loads, and a bad row is
// named by file and line.
#include <gtest/gtest.h>

#include "campaign/story/StoryMarks.h"
#include "core/record/DataTable.h"

namespace game {
namespace {

TEST(StoryMarksTest, TheShippedTableFillsEveryArrowTheStoryShows) {
  const std::vector<StoryMark> marks = StoryMarks::Load();
  auto has = [&marks](const char* field, int index) {
    for (const StoryMark& m : marks)
      if (m.field == field && m.index == index) return true;
    return false;
  };
  for (const char* arrow : {"left", "left2", "right", "down", "oldArrow"}) EXPECT_TRUE(has(arrow, -1)) << arrow;
  EXPECT_TRUE(has("startAlarm2", 1));
  EXPECT_TRUE(has("zombieArrow", 5));  // the grave's arrows up to the last the altars show
}

TEST(StoryMarksTest, BadRowsNameTheFileAndLine) {
  const std::string header = "field\tindex\tplace\tx\tz\n";
  const struct {
    const char* row;
    const char* message;
  } cases[] = {
      {"up\t-\tTown\t0\t0\n", "marks.tsv:2: 'up' is no arrow"},  // the opening's
      {"left\t0\tTown\t0\t0\n", "marks.tsv:2: 'left' is a single field"},
      {"itemAlarm\t1\tTown\t0\t0\n", "marks.tsv:2: 'itemAlarm' entry 1 out of order"},
      {"left\t-\tForest\t0\t0\n", "marks.tsv:2: column 'place': 'Forest' is not one of Town, Grave"},
      {"left\t-\tTown\tx\t0\n", "marks.tsv:2: column 'x': 'x' is not a number"},
  };
  for (const auto& c : cases) {
    try {
      StoryMarks::Parse(header + c.row, "marks.tsv");
      ADD_FAILURE() << c.row;
    } catch (const DataTableError& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
  }
  EXPECT_THROW(StoryMarks::Parse(header + "left\t-\tTown\t0\t0\nleft\t-\tTown\t1\t1\n", "marks.tsv"), DataTableError);
}

}  // namespace
}  // namespace game
