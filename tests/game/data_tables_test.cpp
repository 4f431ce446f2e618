// The authored item, item icon, hero model and spirit tables, the table reader's errors and its typed cell readers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include "core/record/DataTable.h"
#include "items/cells/HeroModel.h"
#include "items/model/ItemDatabase.h"
#include "items/model/ItemIcons.h"
#include "world/world_test.h"
#include "spirits/ElementDatabase.h"

namespace game {
namespace {

// Pins the row positions and item numbers that are looked up by plain index or number, so that
// inserting or moving a row in the table fails here.
TEST(DataTablesTest, ItemTableHoldsTheLayoutTheGameReliesOn) {
  std::vector<Item> db = ItemDatabase::LoadTable(ItemDatabase::DefaultTable());
  // An assert rather than an expect: rows up to 160 are indexed below, and a shorter table must
  // end the test before that.
  ASSERT_GE(db.size(), 163u);
  EXPECT_EQ(db[2].itemName, "체력 물약");
  EXPECT_EQ(db[3].itemNameEng, "Mana Potion");
  EXPECT_EQ(db[15].itemName, "클로우 지팡이");
  EXPECT_EQ(db[15].itemType, ItemType::Weapon);
  EXPECT_EQ(db[160].itemNameEng, "Magic Key");
  EXPECT_EQ(db[160].itemNumber, 2);  // the bag's use of number 2 starts the key
  // Kinds 2 to 30 take five rows each, rows 10 to 154, best grade first. Row 15 is kind 3, tier 0:
  // its number must divide by 5 and its grade be 4; row 19, tier 4, has grade 0.
  for (int kind = 2; kind <= 30; ++kind) {
    for (int tier = 0; tier < 5; ++tier) {
      const Item& item = db[static_cast<size_t>(kind * 5 + tier)];
      EXPECT_EQ(item.itemNumber % 5, tier) << kind;
      EXPECT_EQ(static_cast<int>(item.itemGrade), 4 - tier) << kind;
      EXPECT_GE(item.itemNumber, 100);
      EXPECT_LT(item.itemNumber, 900);
      // Numbers run on by one only within a kind. The last tier is left out because the row after
      // it belongs to the next kind, whose numbers may start elsewhere.
      if (tier < 4) {
        EXPECT_EQ(db[static_cast<size_t>(kind * 5 + tier + 1)].itemNumber, item.itemNumber + 1);
      }
    }
  }
  int myth = 0;
  for (const Item& item : db) {
    // Consumables are kept out of the count whatever their grade, while the name checks below
    // cover them too.
    if (item.itemType != ItemType::Consumables && item.IsMyth()) ++myth;
    EXPECT_FALSE(item.itemName.empty());
    EXPECT_FALSE(item.itemNameEng.empty());
  }
  EXPECT_EQ(myth, 8);
  // Each of these numbers must belong to exactly one row: a missing number counts 0 and a
  // duplicate 2, and both fail.
  for (int number : {103, 113, 823, 824, 833, 834, 26, 36, 46, 56, 66, 76, 86, 96, 0, 1, 5, 6, 7, 1000}) {
    int found = 0;
    for (const Item& item : db) found += item.itemNumber == number;
    EXPECT_EQ(found, 1) << number;
  }
}

TEST(DataTablesTest, EveryItemPictureHasOneIconOfTheSheet) {
  EXPECT_TRUE(ItemIcons::CheckShipped().empty());
  const testing::TempFolder folder;
  struct Case {
    const char* text;
    const char* message;
  };
  for (const Case& c : {Case{"image\ticon\nwand\t3\nwand\t4\n", "icons.tsv:3: image wand appears twice"},
                        Case{"image\ticon\nwand\t256\n", "icons.tsv:2: column 'icon': '256' is above 255"}}) {
    const std::filesystem::path file = folder.path() / "icons.tsv";
    // The unnamed stream closes at the end of this statement, so the text is on disk before Load
    // reads it. Opening it also empties the file left by the previous case.
    std::ofstream(file) << c.text;
    try {
      ItemIcons::Load(file);
      // Reached only when Load accepted the broken table, since a refusal jumps to the catch.
      ADD_FAILURE() << c.text;
    } catch (const DataTableError& e) {
      // A search, not an equality: the message may carry more around the expected part, such as
      // the folder in front of the file name.
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

TEST(DataTablesTest, TheHeroModelHasAPieceForEveryOptionGearGives) {
  EXPECT_TRUE(HeroModel::CheckShipped().empty());
  const std::vector<HeroPiece> shipped = HeroModel::Load(HeroModel::DefaultFile());
  for (std::string_view part : {"staff", "body", "boots", "glove", "head", "pants"}) {
    // Exactly one piece for each of these holders: none would leave the part without a picture
    // row, and two would clash, as the Staff and Rod case below shows.
    EXPECT_EQ(std::count_if(shipped.begin(), shipped.end(), [&](const HeroPiece& p) { return p.holder == part; }), 1)
        << part;
  }
  const testing::TempFolder folder;
  struct Case {
    const char* text;
    const char* message;
  };
  const std::string head = "piece\tholder\toption\tbehind\n";
  for (const Case& c : {
           Case{"Hat\tcap\t-\t-\n", "model.tsv:2: column 'holder': 'cap' is not one of"},
           Case{"Staff2\tstaff\t-\t-\n", "model.tsv:2: column 'piece': 'Staff2' ends in a digit"},
           Case{"Staff\tstaff\t-\t-\nStaff\tbody\t-\t-\n", "model.tsv:3: piece Staff appears twice"},
           Case{"Staff\tstaff\t1\t-\n", "model.tsv:2: column 'option': '1' is not -"},
           Case{"Staff\tstaff\t-\t-\nRod\tstaff\t-\t-\n", "model.tsv:3: part image staff has a second piece"},
           Case{"Staff\tstaff\t-\t1,8\n", "model.tsv:2: column 'behind'"},
           Case{"Buckler\tShieldChar\t2\t-\n", "model.tsv:2: column 'option': '2' is not the next option of ShieldChar (1)"},
           Case{"Buckler\tShieldChar\t-\t-\n", "model.tsv:2: column 'option'"},
           Case{"Buckler\tShieldChar\t1\t-\nStaff\tstaff\t-\t-\nKite\tShieldChar\t2\t-\n",
                "model.tsv:4: holder ShieldChar has rows apart"},
       }) {
    const std::filesystem::path file = folder.path() / "model.tsv";
    std::ofstream(file) << head << c.text;
    try {
      HeroModel::Load(file);
      ADD_FAILURE() << c.text;
    } catch (const DataTableError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

TEST(DataTablesTest, SpiritTableHoldsTheLayoutTheGameReliesOn) {
  std::vector<Element> db = ElementDatabase::LoadTable(ElementDatabase::DefaultTable());
  // Row 59 is the last one indexed below, so 60 rows are the least the test can go on with.
  ASSERT_GE(db.size(), 60u);
  // The first 45 rows are nine groups of five, best grade first. Row 7 is place 2 in its group:
  // its number leaves 2 when divided by 5, and its grade is 4 - 2 = 2.
  for (int i = 0; i < 45; ++i) {
    EXPECT_EQ(db[static_cast<size_t>(i)].elementNumber % 5, i % 5);
    EXPECT_EQ(static_cast<int>(db[static_cast<size_t>(i)].elementGrade), 4 - i % 5);
    EXPECT_GE(db[static_cast<size_t>(i)].skill7, 1);
  }
  // These six rows carry the numbers 55 to 60, a fixed 10 above their index.
  for (int i = 45; i <= 50; ++i) EXPECT_EQ(db[static_cast<size_t>(i)].elementNumber, i + 10);
  // The nine rows after them are all of the Myth grade, with numbers of three digits or more.
  for (int i = 51; i <= 59; ++i) {
    EXPECT_GT(db[static_cast<size_t>(i)].elementNumber, 99);
    EXPECT_EQ(db[static_cast<size_t>(i)].elementGrade, ElementGrade::Myth);
  }
}

TEST(DataTablesTest, ABrokenTableNamesItsFileAndLine) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"a\tb\n1\t2\n3\n", "t.tsv:3: expected 2 cells, found 1"},
      {"# comment\na\tb\n\n1\tx\n", "t.tsv:4: column 'b': 'x' is not a whole number"},
      {"a\ta\n", "t.tsv:1: column 'a' appears twice"},
      {"b\n1\n", "t.tsv:2: no column 'zz'"},
  };
  for (const Case& c : cases) {
    try {
      DataTable table = DataTable::Parse(c.text, "t.tsv");
      for (const auto& row : table.rows()) {
        // Read before 'zz', so that the 'x' cell is refused for its value and only a table with a
        // good 'b' gets as far as the absent column.
        row.Int("b");
        row.Int("zz");
      }
      ADD_FAILURE() << "no error for " << c.text;
    } catch (const DataTableError& e) {
      // The whole message is compared, since Parse reports the bare name it was given.
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

// A table that is not a readable file says so, rather than passing for an
// empty one ("no header row").
TEST(DataTablesTest, ATableThatIsAFolderOrMissingSaysSo) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "vq-table-folder";
  // Clears what a run that broke off may have left under this fixed name; a folder that does not
  // exist is no error here.
  std::filesystem::remove_all(folder);
  // Makes a folder with a table's name, and with it the parent in which absent.tsv stays missing.
  std::filesystem::create_directories(folder / "places.tsv");
  const std::pair<std::filesystem::path, std::string> cases[] = {
      {folder / "places.tsv", "places.tsv: is a folder, not a table"},
      {folder / "absent.tsv", "absent.tsv: cannot open the table: No such file or directory"},
  };
  for (const auto& [path, message] : cases) {
    try {
      DataTable::Load(path);
      ADD_FAILURE() << "no error for " << path;
    } catch (const DataTableError& e) {
      EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
    }
  }
  std::filesystem::remove_all(folder);
}

// Each typed reader on one cell: what it takes, and the file:line message of
// what it refuses.
struct CellCase {
  // A label that Read turns into a call, limits included: "Int 1..9" is Int with those bounds.
  const char* reader;
  const char* cell;
  const char* read;   // what came out, as the case prints it; empty when refused
  // Null beside a null read stands for the one message without a quoted cell, "column 'c' is
  // empty"; for a cell that is taken it goes unused.
  const char* error;  // the message after "t.tsv:3: column 'c': "
};

// Calls the reader that the label names on column 'c' and gives its value back as text, so one
// table of strings can cover every return type. A refusal passes through as the reader's
// exception.
std::string Read(const DataTable::Row& row, std::string_view reader) {
  // A stream drops trailing zeros, so 2.5 prints as "2.5" where std::to_string would give
  // "2.500000".
  auto number = [](float v) {
    std::ostringstream out;
    out << v;
    return out.str();
  };
  // Joins with a bar, which none of the separators under test is, so "0,32,16,8" coming out as
  // "0|32|16|8" proves it was split.
  auto join = [](const auto& items, auto show) {
    std::string out;
    for (const auto& item : items) out += (out.empty() ? "" : "|") + show(item);
    return out;
  };
  if (reader == "Int") return std::to_string(row.Int("c"));
  // Both bounds belong to the range: 9 is taken, 10 and 0 are refused.
  if (reader == "Int 1..9") return std::to_string(row.Int("c", {.min = 1, .max = 9}));
  if (reader == "Number") return number(row.Number("c"));
  if (reader == "Number 0..1") return number(row.Number("c", {.min = 0, .max = 1}));
  if (reader == "Positive") return number(row.Positive("c"));
  if (reader == "Positive 60") return number(row.Positive("c", 60));
  if (reader == "Vec2") return number(row.Vec2("c").x) + "|" + number(row.Vec2("c").y);
  // The two counts are the fewest and the most items allowed. Equal counts make the message say "4
  // whole numbers", unequal ones as below "1 to 2 numbers".
  if (reader == "Ints 4") return join(row.Ints("c", ',', 4, 4), [](int v) { return std::to_string(v); });
  if (reader == "Numbers 1-2") return join(row.Numbers("c", '>', 1, 2), number);
  if (reader == "Colour") {
    // Channels are fractions of 1, so they are scaled back and rounded to hide float error: 80 in
    // hex is 128, stored as about 0.502, and prints as 128 again. Six digits leave alpha at 255.
    const engine::Color c = row.Colour("c");
    return number(std::round(c.r * 255)) + "," + number(std::round(c.g * 255)) + "," + number(std::round(c.b * 255)) +
           "," + number(std::round(c.a * 255));
  }
  if (reader == "List") return join(row.List("c", '+'), [](const std::string& v) { return v; });
  if (reader == "Path") return row.Path("c");
  if (reader == "OneOf") return row.OneOf("c", {"gate", "exit"});
  if (reader == "Enum") return std::to_string(row.Enum<int>("c", {{"laser", 0}, {"skull", 1}}));
  if (reader == "NonEmpty") return row.NonEmpty("c");
  // A mistyped label in the cases fails the test by name instead of passing unnoticed.
  ADD_FAILURE() << "no reader " << reader;
  return "";
}

TEST(DataTablesTest, EveryReaderTakesItsGrammarAndNamesFileLineAndColumnOfWhatItRefuses) {
  // Digits too many for an int are refused as no whole number, while a readable value outside
  // given bounds is told which bound it broke. Spaces are not trimmed, and a leading plus is
  // refused.
  const CellCase cases[] = {
      {"Int", "-3", "-3", nullptr},
      {"Int", "+3", nullptr, "'+3' is not a whole number"},
      {"Int", "3.0", nullptr, "'3.0' is not a whole number"},
      {"Int", " 3", nullptr, "' 3' is not a whole number"},
      {"Int", "99999999999", nullptr, "'99999999999' is not a whole number"},
      {"Int 1..9", "9", "9", nullptr},
      {"Int 1..9", "0", nullptr, "'0' is below 1"},
      {"Int 1..9", "10", nullptr, "'10' is above 9"},
      {"Number", "2.5", "2.5", nullptr},
      {"Number", "-0.25", "-0.25", nullptr},
      {"Number", "7", "7", nullptr},
      {"Number", "1e3", nullptr, "'1e3' is not a number"},
      {"Number", ".5", nullptr, "'.5' is not a number"},
      {"Number", "5.", nullptr, "'5.' is not a number"},
      {"Number", "2,5", nullptr, "'2,5' is not a number"},
      {"Number", "nan", nullptr, "'nan' is not a number"},
      {"Number", "", nullptr, "'' is not a number"},
      {"Number 0..1", "1.5", nullptr, "'1.5' is above 1"},
      {"Number 0..1", "-0.5", nullptr, "'-0.5' is below 0"},
      {"Positive", "0.1", "0.1", nullptr},
      {"Positive", "0", nullptr, "'0' is not a positive number"},
      {"Positive", "-2", nullptr, "'-2' is not a positive number"},
      {"Positive", "inf", nullptr, "'inf' is not a positive number"},
      {"Positive", "Infinity", nullptr, "'Infinity' is not a positive number"},
      {"Positive", "+4", nullptr, "'+4' is not a positive number"},
      {"Positive 60", "61", nullptr, "'61' is above 60"},
      {"Vec2", "0.5,-1", "0.5|-1", nullptr},
      {"Vec2", "0.5", nullptr, "'0.5' is not 2 numbers joined by ','"},
      {"Vec2", "1,2,3", nullptr, "'1,2,3' is not 2 numbers joined by ','"},
      {"Ints 4", "0,32,16,8", "0|32|16|8", nullptr},
      {"Ints 4", "0,32,16", nullptr, "'0,32,16' is not 4 whole numbers joined by ','"},
      {"Numbers 1-2", "0.25>12", "0.25|12", nullptr},
      {"Numbers 1-2", "0.25", "0.25", nullptr},
      {"Numbers 1-2", "0.25>", nullptr, "'0.25>' is not 1 to 2 numbers joined by '>'"},
      {"Colour", "#ff8000", "255,128,0,255", nullptr},
      {"Colour", "#FF800080", "255,128,0,128", nullptr},
      {"Colour", "#ff80", nullptr, "'#ff80' is not a colour #rrggbb or #rrggbbaa"},
      {"Colour", "#ggffff", nullptr, "'#ggffff' is not a colour #rrggbb or #rrggbbaa"},
      {"Colour", "red", nullptr, "'red' is not a colour #rrggbb or #rrggbbaa"},
      {"List", "a.txt+b.txt", "a.txt|b.txt", nullptr},
      {"List", "a.txt++b.txt", nullptr, "'a.txt++b.txt' has an empty item (items are joined by '+')"},
      {"Path", "images/a.png", "images/a.png", nullptr},
      {"Path", "../a.png", nullptr, "'../a.png' is not a path inside its folder (relative, without '..')"},
      {"Path", "/etc/passwd", nullptr, "'/etc/passwd' is not a path inside its folder (relative, without '..')"},
      {"OneOf", "exit", "exit", nullptr},
      {"OneOf", "door", nullptr, "'door' is not one of gate, exit"},
      {"Enum", "skull", "1", nullptr},
      {"Enum", "Skull", nullptr, "'Skull' is not one of laser, skull"},
      {"NonEmpty", "", nullptr, nullptr},
  };
  for (const CellCase& c : cases) {
    // The cell second: a line starting with '#' is a comment.
    const DataTable table = DataTable::Parse(std::string("# t\nd\tc\n-\t") + c.cell + "\n", "t.tsv");
    // The table is parsed before the try, so an error in its layout ends the test rather than
    // counting as the reader's refusal.
    try {
      const std::string read = Read(table.rows().at(0), c.reader);
      EXPECT_TRUE(c.read != nullptr) << c.reader << " took '" << c.cell << "' as " << read;
      // A std::string must not be compared with a null pointer; a cell taken against expectation
      // has already failed on the line above.
      if (c.read) {
        EXPECT_EQ(read, c.read) << c.reader << " '" << c.cell << "'";
      }
    } catch (const DataTableError& e) {
      // An expected value together with an exception means the reader refused a cell it should
      // take.
      EXPECT_EQ(c.read, nullptr) << c.reader << " refused '" << c.cell << "': " << e.what();
      const std::string expected =
          c.error ? std::string("t.tsv:3: column 'c': ") + c.error : std::string("t.tsv:3: column 'c' is empty");
      EXPECT_EQ(e.what(), expected) << c.reader;
    }
  }
}

}  // namespace
}  // namespace game
