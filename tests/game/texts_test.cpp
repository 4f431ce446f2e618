// The texts table: the shipped one holds every text the code asks for, and a
// broken row is refused naming its file and line.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "campaign/story/scripts/StoryLines.h"
#include "core/language/Texts.h"

namespace game {
namespace {

std::string Shipped(const char* file) {
  std::ifstream in(DataDir() / file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

int LineCount(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

TEST(TextsTableTest, TheShippedTableHoldsEveryTextTheCodeAsksFor) {
  EXPECT_EQ(Texts::CheckShipped(), DataProblems{});
  // The ids the code asks for are listed before any of them is shown.
  const std::vector<std::string_view>& asked = Texts::Asked();
  EXPECT_NE(std::find(asked.begin(), asked.end(), "bag.full"), asked.end());
  EXPECT_EQ("bag.full"_text.ko, "가방이 가득 찼습니다.");
  EXPECT_EQ("bag.full"_text.en, "The bag is full.");
  // Escapes: a line break, and a '<' whose tag another text closes.
  EXPECT_EQ("progress.ticket_minutes"_text.ko, "분 후\n충전");
  // A part one language does without reads as nothing.
  EXPECT_EQ("awakening.need_level.head"_text.ko, "");
  EXPECT_EQ("awakening.need_level.head"_text.en, "Required Level: <color=red>");
}

TEST(TextsTableTest, ABrokenRowIsRefusedNamingItsLine) {
  const std::string base = Shipped("texts.tsv");
  const std::string at = "texts.tsv:" + std::to_string(LineCount(base) + 1) + ": ";
  struct Case {
    std::string row;
    std::string error;  // "" when the row is sound
  };
  for (const Case& c : {
           Case{"test.one\t가\t\n", at + "'test.one' needs both texts"},
           Case{"test.one\t\tb\n", at + "'test.one' needs both texts"},
           Case{"test.one\t-\t-\n", at + "'test.one' is - in both languages"},
           Case{"bag.full\t가\tb\n", at + "id 'bag.full' given twice (first at line "},
           Case{"test.one\t<color=green>가\tb\n", at + "ko: a colour tag left open"},
           Case{"test.one\t가\tb</color>\n", at + "en: '</color>' closes a colour that is not open"},
           Case{"test.one\t<color=gren>가</color>\tb\n", at + "ko: '<color=gren>' names no colour"},
           Case{"test.one\t<color=green 가\tb\n", at + "ko: a colour tag without its '>'"},
           Case{"test.one\t가\\t\tb\n", at + "ko: a backslash that starts no escape"},
           // Tags nest; a label in angle brackets is plain text; \< leaves a
           // tag to the text around this one; closing tags may be spaced.
           Case{"test.one\t<color=red>가 <color=#00ff00>나</color></color> <소년>\tb\n", ""},
           Case{"test.one\t\\<color=green>가: \tb\\</color>\n", ""},
           Case{"test.one\t<color=green>가</color >\t<color=green>b< /color>\n", ""},
       }) {
    std::string error;
    try {
      Texts::Parse(DataTable::Parse(base + c.row, "texts.tsv"));
    } catch (const DataTableError& e) {
      error = e.what();
    }
    if (c.error.empty()) {
      EXPECT_EQ(error, "") << c.row;
    } else {
      EXPECT_EQ(error.substr(0, c.error.size()), c.error) << c.row << " gave " << error;
    }
  }
}

TEST(TextsTableTest, AnIdTheCodeAsksForWithoutARowIsRefused) {
  const Texts texts = Texts::Parse(DataTable::Parse("id\tko\ten\nbag.full\t가\tb\n", "texts.tsv"));
  EXPECT_EQ(texts.Missing({"bag.full"}), std::vector<std::string>{});
  EXPECT_EQ(texts.Missing({"toast.b", "bag.full", "toast.a"}),
            (std::vector<std::string>{"texts.tsv: no row for 'toast.a', which the game shows",
                                      "texts.tsv: no row for 'toast.b', which the game shows"}));
}

TEST(TextsTableTest, TheStoryLinesGoThroughTheSameTextChecks) {
  const std::string base = Shipped("story.tsv");
  const std::string at = "story.tsv:" + std::to_string(LineCount(base) + 1) + ": ";
  try {
    StoryLines::Parse(DataTable::Parse(base + "Tutorial16\t2\tboy\t가\t<color=green>b\n", "story.tsv"));
    ADD_FAILURE() << "an open colour tag passed";
  } catch (const DataTableError& e) {
    EXPECT_EQ(std::string(e.what()), at + "en: a colour tag left open (write \\< if it is closed beyond this text)");
  }
  EXPECT_EQ(StoryLines::Parse(DataTable::Parse(base + "Tutorial16\t2\tboy\t가\\n나\tb\n", "story.tsv"))
                .Line("Tutorial16", 2)
                .korean,
            "가\n나");
}

}  // namespace
}  // namespace game
