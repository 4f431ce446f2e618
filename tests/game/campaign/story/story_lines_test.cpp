// The story's tables: the shipped ones load, and a broken row is refused
// naming its file and line.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "campaign/story/scripts/StoryLines.h"
#include "campaign/story/scripts/StoryScriptsPart.h"
#include "core/sound/SoundClips.h"

namespace game {
namespace {

// Gives the raw text instead of a parsed table, so that a test can add or drop rows before
// parsing. A file that does not open gives an empty text.
std::string Shipped(const char* file) {
  std::ifstream in(DataDir() / file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

int LineCount(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

std::string Error(const std::string& text, bool opening) {
  try {
    // The name given here is the one the error messages carry. An empty result means the table was
    // accepted; exceptions of other types pass through and fail the test.
    const DataTable table = DataTable::Parse(text, opening ? "opening.tsv" : "story.tsv");
    if (opening) {
      OpeningLayout::Parse(table);
    } else {
      StoryLines::Parse(table);
    }
  } catch (const DataTableError& e) {
    return e.what();
  }
  return "";
}

TEST(StoryTablesTest, TheShippedTablesHoldEveryLineTheScenesRead) {
  const StoryLines& lines = StoryLines::Shipped();
  // Goes through the story's own list of minimums, so an array added there is checked here as
  // well.
  for (const StoryLines::Minimum& m : StoryLines::Minimums()) EXPECT_GE(lines.Lines(m.name).size(), m.lines) << m.name;
  EXPECT_EQ(lines.Label("boy")->korean, "<소년>");
  EXPECT_EQ(lines.Label("boy")->english, "<boy>");
  EXPECT_GE(OpeningLayout::Shipped().pieces().size(), OpeningLayout::kMinLights);
  EXPECT_GE(SoundClips::Shipped().List("bglist").size(), 5u);  // the opening plays entry 4
}

TEST(StoryTablesTest, ABrokenStoryRowIsRefusedNamingItsLine) {
  const std::string base = Shipped("story.tsv");
  const int next = LineCount(base) + 1;
  const std::string at = "story.tsv:" + std::to_string(next) + ": ";
  struct Case {
    std::string row;
    std::string error;
  };
  // Each row is added alone to the shipped text, so it is the only thing that can be refused.
  for (const Case& c : {
           Case{"ment\t20\tboy\tx\ty\n", at + "'ment' line 20 where line 13 comes next"},
           Case{"Tutorial16\t2\tnobody\tx\ty\n", at + "speaker 'nobody' has no label row"},
           Case{"Tutorial16\t2\tboy\tx\t\n", at + "'Tutorial16' needs both texts"},
           Case{"label\t0\tboy\t<a>\t<b>\n", at + "speaker 'boy' labelled twice"},
           Case{"ment\tone\tboy\tx\ty\n", "story.tsv:" + std::to_string(next)},
           Case{"ment\t13\tboy\tx\n", "story.tsv:" + std::to_string(next)},
       }) {
    const std::string error = Error(base + c.row, false);
    // Compares only as much as the case spells out; the last two give just file and line and leave
    // the wording open.
    EXPECT_EQ(error.substr(0, c.error.size()), c.error) << c.row << " gave " << error;
  }
  // An array with fewer lines than a scene reads.
  std::string shortened;
  std::istringstream in(base);
  for (std::string row; std::getline(in, row);)
    if (row.rfind("artiMent\t3\t", 0) != 0) shortened += row + "\n";
  EXPECT_NE(Error(shortened, false).find("'artiMent' has 3 lines, the story reads 4"), std::string::npos);
}

TEST(StoryTablesTest, ABrokenOpeningRowIsRefusedNamingItsLine) {
  const std::string base = Shipped("opening.tsv");
  const std::string at = "opening.tsv:" + std::to_string(LineCount(base) + 1) + ": ";
  // Each row has one wrong column. The shipped lights end at 13, so the rows testing shape and
  // colour use 14 to get past the order check.
  for (const auto& [row, error] : std::vector<std::pair<std::string, std::string>>{
           {"torch\t0\t0\t0\tdisc\t#ffffff\t1\t1\n", at + "unknown field 'torch'"},
           {"lights\t20\t0\t0\tdisc\t#ffffff\t1\t1\n", at + "'lights' 20 where 14 comes next"},
           {"lights\t14\t0\t0\tstar\t#ffffff\t1\t1\n", at + "column 'shape': 'star' is not one of disc, box, ring, -"},
           {"lights\t14\t0\t0\tdisc\twhite\t1\t1\n", at + "column 'color': 'white' is not a colour"},
       }) {
    const std::string got = Error(base + row, true);
    EXPECT_EQ(got.substr(0, error.size()), error) << row << " gave " << got;
  }
  // Fewer than ten lights.
  std::string dim;
  // Keeps light 0 alone, which is numbered correctly, so the parser gets as far as the minimum.
  std::istringstream in(base);
  for (std::string row; std::getline(in, row);)
    if (row.rfind("lights\t", 0) != 0 || row.rfind("lights\t0\t", 0) == 0) dim += row + "\n";
  EXPECT_NE(Error(dim, true).find("at least 10 lights"), std::string::npos);
}

}  // namespace
}  // namespace game
