// The authored labyrinth: the shipped tables pass every check, and a broken
// row is reported with its file and line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "campaign/labyrinth/AreaBuilder.h"
#include "campaign/labyrinth/Labyrinth.h"
#include "campaign/labyrinth/LabyrinthCheck.h"
#include "core/record/DataTable.h"
#include "enemies/units/UnitTable.h"
#include "game/record_fixture.h"

namespace game::testing {
namespace {

// One problem per line, for failure messages and for searching all problems at once. No problems
// give an empty text.
std::string Joined(const std::vector<std::string>& problems) {
  std::string all;
  for (const std::string& p : problems) all += p + "\n";
  return all;
}

TEST(LabyrinthTest, TheShippedLabyrinthPassesEveryCheck) {
  const Labyrinth& labyrinth = Labyrinth::Shipped();
  // 9 pages of 5 areas make the 45 below. The counts are asserted first, because a shortened table
  // could pass the checks on what is left of it.
  ASSERT_EQ(labyrinth.pages.size(), 9u);
  ASSERT_EQ(labyrinth.areas.size(), 45u);
  const std::vector<std::string> problems = LabyrinthCheck::CheckShipped();
  EXPECT_TRUE(problems.empty()) << Joined(problems);
}

TEST(LabyrinthTest, TheBossesStandInTheirAreas) {
  const auto& areas = Labyrinth::Shipped().areas;
  // Areas count from 0 with five to a page, so 4, 9, 14, 19 and 24 close the first five pages and
  // 44 closes the last. The name only has to contain the boss.
  const std::pair<int, const char*> lairs[] = {{4, "Straker"}, {9, "Asura"},  {14, "Undead Lord"},
                                               {19, "Erdamon"}, {24, "Udyr"}, {44, "Designer"}};
  for (auto [area, boss] : lairs) {
    EXPECT_NE(areas[static_cast<size_t>(area)].nameEng.find(boss), std::string::npos) << area;
  }
}

TEST(LabyrinthTest, TheFightGrowsAcrossThePagesAndRangedKindsComeFromThePageTwoOn) {
  const auto& areas = Labyrinth::Shipped().areas;
  int lastRooms = 0, lastEnemies = 0;
  for (int page = 0; page < Labyrinth::kPages; ++page) {
    // The first area stands for its page: page 3 is judged by area 15.
    const LabyrinthArea& first = areas[static_cast<size_t>(page * 5)];
    int enemies = 0;
    bool ranged = false;
    for (const LabyrinthRoom& room : first.rooms) {
      for (const LabyrinthMonsters& group : room.monsters) {
        enemies += group.count;
        ranged = ranged || IsRanged(UnitTable::Of(group.kind).enemyClass);
      }
    }
    // The number of rooms may stay level from page to page, but the number of enemies must rise
    // each time. As the count starts from 0, the first page needs at least one enemy.
    EXPECT_GE(static_cast<int>(first.rooms.size()), lastRooms) << page;
    EXPECT_GT(enemies, lastEnemies) << page;
    // Holds in both directions: no ranged kind on page index 0, and at least one on each later
    // page.
    EXPECT_EQ(ranged, page > 0) << page;
    lastRooms = static_cast<int>(first.rooms.size());
    lastEnemies = enemies;
  }
}

TEST(LabyrinthTest, WallsLeaveTheWayBetweenTwoFloorsOpen) {
  // A room and the narrower way north of it.
  const std::vector<LabyrinthRect> floors{{0, 0, 10, 10}, {4, 10, 6, 14}};
  for (const LabyrinthRect& wall : AreaBuilder::Walls(floors)) {
    // This strip reaches half a unit to either side of the shared edge at z 10, over the way's
    // full width from x 4 to 6. A wall drawn straight along the room's north side would cross it.
    EXPECT_FALSE(wall.Overlaps({4, 9.5f, 6, 10.5f})) << wall.minX << " " << wall.minZ;
    for (const LabyrinthRect& floor : floors) EXPECT_FALSE(wall.Overlaps(floor));
  }
}

// A copy of the shipped tables with one row replaced.
class BrokenLabyrinthTest : public ::testing::Test {
 protected:
  // Also called in the middle of a test, to drop the last replacement and start from whole tables.
  // Each call needs a new folder, because copy_file fails when the target already exists.
  void SetUp() override {
    folder_ = std::make_unique<TempFolder>();
    for (const auto& entry : std::filesystem::directory_iterator(Labyrinth::DefaultFolder())) {
      std::filesystem::copy_file(entry.path(), folder_->path() / entry.path().filename());
    }
  }
  // Replaces line `line` (1-based) of `file`.
  void Replace(const char* file, int line, const std::string& text) {
    // The file is read to its end and closed before it is opened for writing, which empties it.
    // The text may hold line breaks: it then adds rows, and the later ones move down. A line
    // number past the end changes nothing.
    std::ifstream in(folder_->path() / file);
    std::stringstream out;
    std::string current;
    for (int n = 1; std::getline(in, current); ++n) out << (n == line ? text : current) << "\n";
    in.close();
    std::ofstream(folder_->path() / file) << out.str();
  }
  // Gives the loader's message, or an empty text when the tables load. Only table errors are
  // caught; anything else ends the test.
  std::string LoadError() {
    try {
      Labyrinth::Load(folder_->path());
    } catch (const DataTableError& e) {
      return e.what();
    }
    return "";
  }
  std::string Problems() {
    // Loading comes first and throws on a row against the grammar, so the rows tried here must be
    // readable and wrong only in their layout. They also have to concern areas 0 to 2, the ones
    // that are kept.
    Labyrinth broken = Labyrinth::Load(folder_->path());
    // The first areas are enough, and quick to walk.
    broken.areas.resize(3);
    // The kinds accepted are 0 to 44, the same upper end the loader reports for monsters and
    // summoners.
    return Joined(LabyrinthCheck::Check(broken, Places::Shipped(), [](int kind) { return kind >= 0 && kind < 45; }));
  }
  std::unique_ptr<TempFolder> folder_;
};

TEST_F(BrokenLabyrinthTest, ARowAgainstTheGrammarStopsTheLoadAtItsLine) {
  // The least x, -14, lies above the greatest, -26.
  Replace("rooms.tsv", 7, "0\t1\t-14\t3\t-26\t14\t-22\t13");
  EXPECT_EQ(LoadError(), "rooms.tsv:7: a rectangle needs min below max");
  SetUp();
  Replace("ways.tsv", 6, "0\t0\tdoor\t-14\t4\t-7\t8");
  EXPECT_EQ(LoadError(), "ways.tsv:6: column 'kind': 'door' is not one of gate, exit");
  SetUp();
  Replace("monsters.tsv", 5, "0\t1\t0\t0\t0");
  EXPECT_EQ(LoadError(), "monsters.tsv:5: column 'count': '0' is below 1");
  SetUp();
  Replace("ways.tsv", 7, "0\t1\tgate\t-24\t14\t-20\t20");
  EXPECT_EQ(LoadError(), "ways.tsv:7: the way after the last room is the exit, every other one a gate");
  const std::pair<const char*, const char*> traps[] = {
      {"0\t1\tlaser\t9\t8\t3\t12", "hazards.tsv:4: the trap stands off the floor of room 1"},
      {"0\t1\tspike\t-20\t8\t3\t12", "hazards.tsv:4: column 'trap': 'spike' is not one of laser, skull, floor"},
      {"0\t1\tskull\t-20\t8\t0\t2", "hazards.tsv:4: column 'value': '0' is not a positive number"},
      {"0\t1\tfloor\t-20\t8\t2.5\t4", "hazards.tsv:4: column 'value': '2.5' is not a whole number"},
      {"0\t5\tfloor\t-20\t8\t20\t4", "hazards.tsv:4: area 0 has no room 5"}};
  for (const auto& [row, error] : traps) {
    SetUp();
    Replace("hazards.tsv", 4, row);
    EXPECT_EQ(LoadError(), error);
  }
  // The mithril axe lies on a floor, and only once.
  SetUp();
  Replace("finds.tsv", 5, "13\t2\taxe\t9\t51");
  EXPECT_EQ(LoadError(), "finds.tsv:5: the find lies off the floor of room 2");
  SetUp();
  Replace("finds.tsv", 5, "13\t2\taxe\t-14\t51\n12\t0\taxe\t0\t5");
  EXPECT_EQ(LoadError(), "finds.tsv:6: the labyrinth holds one mithril axe");
  SetUp();
  Replace("summoners.tsv", 5, "3\t1\t0");
  EXPECT_EQ(LoadError(), "summoners.tsv:5: room 1 already has a summoner");
  // A unit kind that units.tsv does not have, by its loader with its line.
  SetUp();
  Replace("monsters.tsv", 4, "0\t0\t99\t2\t0");
  EXPECT_EQ(LoadError(), "monsters.tsv:4: column 'kind': '99' is above 44");
  SetUp();
  Replace("summoners.tsv", 4, "0\t1\t99");
  EXPECT_EQ(LoadError(), "summoners.tsv:4: column 'summonee': '99' is above 44");
  // Groups of up to 50, rooms of up to 100 monsters.
  SetUp();
  Replace("monsters.tsv", 4, "0\t0\t0\t100000\t0");
  EXPECT_EQ(LoadError(), "monsters.tsv:4: column 'count': '100000' is above 50");
  SetUp();
  Replace("monsters.tsv", 4, "0\t0\t0\t50\t0\n0\t0\t0\t50\t0\n0\t0\t0\t1\t0");
  EXPECT_EQ(LoadError(), "monsters.tsv:6: room 0 would hold 101 monsters, more than 100");
  // Side parts count from 1 in their room, and a group stands on one its room has.
  SetUp();
  Replace("sides.tsv", 7, "2\t1\t3\t-27\t-8\t-19\t-3");
  EXPECT_EQ(LoadError(), "sides.tsv:7: part must be 2: the side parts of a room count from 1 in order");
  SetUp();
  // The last cell names the side part the group stands on, and room 0 of area 0 has none.
  Replace("monsters.tsv", 4, "0\t0\t0\t2\t1");
  EXPECT_EQ(LoadError(), "monsters.tsv:4: room 0 has no side part 1 in sides.tsv");
}

// The row replaces the given line of the file, counted from 1. The expected problem may name
// another file: moving a room in rooms.tsv shows up at its gate in ways.tsv.
struct ProblemCase {
  const char* file;
  int line;
  const char* row;
  const char* problem;
};

class BrokenAreaTest : public BrokenLabyrinthTest, public ::testing::WithParamInterface<ProblemCase> {};

TEST_P(BrokenAreaTest, TheValidatorNamesTheRowOfTheProblem) {
  Replace(GetParam().file, GetParam().line, GetParam().row);
  const std::string problems = Problems();
  // Searches for the message instead of comparing the whole text, because one bad row can cause
  // several problems. One row is listed twice below for that reason.
  EXPECT_NE(problems.find(GetParam().problem), std::string::npos) << problems;
}

// Positions in the rows are relative to the area's own origin, the messages give world positions.
// Area 0 stands at (67, 1), so a way-on spot at (9, 6) is reported as (76, 7); room 0 ends at x 7,
// which puts it in the wall. A start spot at z -3 becomes -2, below the room's edge. For the side
// parts, x -23 to -21 touches the room along 2 units where 3 are needed, and z -4 to -3 is 1 unit
// deep where 2 are needed.
INSTANTIATE_TEST_SUITE_P(
    Rows, BrokenAreaTest,
    ::testing::Values(
        // The way-on spot in the wall.
        ProblemCase{"rooms.tsv", 6, "0\t0\t-7\t0\t7\t11\t9\t6",
                    "rooms.tsv:6: way-on spot (76, 7) is not on the room's floor"},
        // Room 1 two units past the end of the gate before it (west of it).
        ProblemCase{"rooms.tsv", 7, "0\t1\t-28\t3\t-16\t14\t-24\t13",
                    "ways.tsv:7: the exit cannot be reached from the start spot of area 0"},
        ProblemCase{"rooms.tsv", 7, "0\t1\t-28\t3\t-16\t14\t-24\t13",
                    "ways.tsv:6: the gate does not meet a side of room 1"},
        // The gate moved off room 0's side: its door would close nothing.
        ProblemCase{"ways.tsv", 6, "0\t0\tgate\t-14\t12\t-8\t16",
                    "ways.tsv:6: the way does not meet a side of room 0"},
        // Area 2's second room has a side chamber behind a passage (rows 6 and 7).
        ProblemCase{"sides.tsv", 6, "2\t1\t1\t-24\t-4\t-21\t-1",
                    "sides.tsv:6: the side part does not meet room 1 (nor an earlier side part of it) along 3 units"},
        ProblemCase{"sides.tsv", 6, "2\t1\t1\t-23\t-3\t-21\t0",
                    "sides.tsv:6: the side part does not meet room 1 (nor an earlier side part of it) along 3 units"},
        ProblemCase{"sides.tsv", 7, "2\t1\t2\t-27\t-4\t-19\t-3", "sides.tsv:7: the side part is narrower than 2 units"},
        ProblemCase{"sides.tsv", 7, "2\t1\t2\t-26\t-3\t-20\t2", "sides.tsv:7: the side part lies on the floor of room 1"},
        // Beside the gate into room 1: an opening round its door.
        ProblemCase{"sides.tsv", 6, "2\t1\t1\t-16\t6\t-12\t12",
                    "sides.tsv:6: the side part lies against the gate after room 0, with no wall between"},
        ProblemCase{"sides.tsv", 6, "2\t1\t1\t-16\t2\t-5\t5", "sides.tsv:6: the side part lies on the floor of room 0"},
        ProblemCase{"areas.tsv", 5, "1\tx\tx\t69\t1\t0\t3", "areas.tsv:5: area 1 overlaps area 0"},
        ProblemCase{"areas.tsv", 4, "0\tx\tx\t0\t0\t0\t3", "areas.tsv:4: area 0 overlaps Town"},
        ProblemCase{"areas.tsv", 4, "0\tx\tx\t67\t1\t0\t-3", "areas.tsv:4: start spot (67, -2) is not in room 0"}));

}  // namespace
}  // namespace game::testing
