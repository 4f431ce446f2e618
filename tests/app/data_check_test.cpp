// Every shipped table is loaded and checked when the program boots: the
// shipped ones pass; a broken copy in a data folder of its own (the data.dir
// setting) stops --check-data, the headless run and the window before anything
// is built, naming the file and line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/art.h"
#include "app/game_host.h"
#include "app/headless.h"
#include "app/window.h"
#include "core/record/DataTable.h"
#include "platform/device/services.h"
#include "platform/device/settings.h"
#include "scenes/ShippedTables.h"
#include "world/world_test.h"

namespace {

namespace fs = std::filesystem;

// The window's tables, which the program adds to the boot's list.
const game::ShippedTable kArtTables{"art.tsv, art_places.tsv, ui_art.tsv", app::ArtLibrary::CheckShipped};

// The fixture's fresh services at the end put the data.dir setting back to
// the shipped folder.
class DataCheckTest : public game::testing::WorldTest {
 protected:
  DataCheckTest() : WorldTest(game::testing::WorldOptions::Program()) {}
  void SetUp() override {
    WorldTest::SetUp();
    shipped_ = game::DataDir();
    dir_ = folder_->path();
    fs::copy(shipped_, dir_ / "data", fs::copy_options::recursive);
  }
  // Line `line` (1-based) of `file` in the copy becomes `text`.
  void Replace(const std::string& file, int line, const std::string& text) {
    std::ifstream in(dir_ / "data" / file);
    std::stringstream out;
    std::string current;
    for (int n = 1; std::getline(in, current); ++n) out << (n == line ? text : current) << "\n";
    in.close();
    std::ofstream(dir_ / "data" / file) << out.str();
  }
  app::Options WithCopy() {
    app::Options o;
    o.saveDir = (dir_ / "save").string();
    o.settingsArgs = {"--set", "data.dir=" + (dir_ / "data").string()};
    return o;
  }
  int CheckData(const app::Options& o) {
    out_.str("");
    err_.str("");
    return app::RunCheckData(o, out_, err_);
  }
  fs::path shipped_, dir_;
  std::ostringstream out_, err_;
};

TEST_F(DataCheckTest, TheShippedTablesPassAndCheckDataSaysSo) {
  EXPECT_EQ(game::CheckShippedTables(), game::DataProblems{});
  app::Options o;
  EXPECT_EQ(CheckData(o), 0) << err_.str();
  EXPECT_NE(out_.str().find("is sound"), std::string::npos);
  EXPECT_EQ(err_.str(), "");
}

struct Broken {
  const char* file;
  int line;
  const char* row;
  const char* problem;
};

class BrokenTableTest : public DataCheckTest, public ::testing::WithParamInterface<Broken> {};

TEST_P(BrokenTableTest, StopsTheCheckAndTheBootNamingItsLineAndBuildsNothing) {
  const Broken& c = GetParam();
  Replace(c.file, c.line, c.row);
  EXPECT_EQ(CheckData(WithCopy()), 1);
  EXPECT_NE(err_.str().find(c.problem), std::string::npos) << err_.str();
  EXPECT_EQ(out_.str(), "");

  app::Options headless = WithCopy();
  headless.headless = true;
  headless.frames = 10;
  std::ostringstream out, err;
  EXPECT_EQ(app::RunHeadless(headless, out, err), 2);
  EXPECT_NE(err.str().find(c.problem), std::string::npos) << err.str();
  EXPECT_EQ(out.str().find("scene:"), std::string::npos) << out.str();  // not even the title
  EXPECT_FALSE(fs::exists(dir_ / "save" / "save.db"));
}

INSTANTIATE_TEST_SUITE_P(
    Tables, BrokenTableTest,
    ::testing::Values(
        // Before, a bad speed left the area without rooms and the run went on.
        Broken{"units.tsv", 4, "1\tEnemyMage\tfast\t2\t0\tRevivedMage",
               "units.tsv:4: column 'moveSpeed': 'fast' is not a positive number"},
        Broken{"allies.tsv", 6, "1\tinf\t100\t10\t2\t3.5\t0\tA\tA\t-\t-", "allies.tsv:6: column 'maxHp': 'inf'"},
        // Checks across tables.
        Broken{"labyrinth/monsters.tsv", 4, "0\t0\t99\t2\t0", "monsters.tsv:4: column 'kind': '99' is above 44"},
        Broken{"town.tsv", 6, "Far\tGemShop\t500\t500\t2\t2\t0\tX\tX\t-\t-", "town.tsv:6: 'Far' cannot be reached from the start"},
        // What an artifact does is the game's: the panel may not say otherwise.
        Broken{"artifacts.tsv", 16, "1\t12\tticketCountdown\tarti.runGold\ta\tb\tc\td",
               "artifacts.tsv:16: column 'effect': 'ticketCountdown' is not what the game does"},
        Broken{"artifacts.tsv", 7, "1\t3\thitPoints\tarti.nothing\ta\tb\tc\td",
               "artifacts.tsv:7: column 'icon': 'arti.nothing' has no picture in ui_art.tsv"},
        // The window's own tables.
        Broken{"ui_art.tsv", 4, "Btn\ta.png\t-\t-1\tplain", "ui_art.tsv:4: column 'border': '-1' is below 0"},
        Broken{"ui_frames.tsv", 5, "images/menus/slot_empty.png\t-\t3", "ui_frames.tsv:5: column 'inset': '3' is not 2"}),
    [](const ::testing::TestParamInfo<Broken>& info) {
      std::string name = fs::path(info.param.file).stem().string() + "_" + std::to_string(info.param.line);
      for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

// Every count, size and time a table holds is bounded in its loader, as
// data/README.md names the bounds: one past a bound stops the check at the
// row (a pool of 50,000,000 copies or a group of 100,000 monsters ran for
// many minutes).
TEST_F(DataCheckTest, EveryCountSizeAndTimeIsBoundedInItsLoader) {
  struct Bound {
    const char* file;
    const char* column;
    const char* value;
    const char* refused;  // after "column 'c': 'value' "
    const char* rowWith = nullptr;  // "column=cell": the first row holding that cell
  };
  const Bound bounds[] = {
      {"pools.tsv", "size", "50000000", "is above 1000"},
      {"labyrinth/monsters.tsv", "count", "100000", "is above 50"},
      {"labyrinth/monsters.tsv", "kind", "99", "is above 44"},
      {"labyrinth/summoners.tsv", "summonee", "99", "is above 44"},
      {"labyrinth/rooms.tsv", "maxZ", "100000", "is above 512"},
      {"labyrinth/sides.tsv", "minX", "100000", "is above 512"},
      {"labyrinth/sides.tsv", "part", "9", "is above 8"},
      {"labyrinth/monsters.tsv", "part", "9", "is above 8"},
      {"labyrinth/areas.tsv", "z", "100000", "is above 4000"},
      {"labyrinth/hazards.tsv", "size", "1000", "is above 64"},
      {"labyrinth/hazards.tsv", "value", "1000", "is above 60", "trap=laser"},
      {"units.tsv", "attackCoolTime", "100000", "is above 60"},
      {"units.tsv", "moveSpeed", "1000", "is above 100"},
      {"allies.tsv", "attackCoolTime", "100000", "is above 60"},
      {"allies.tsv", "maxHp", "100000000", "is above 1e+07"},
      {"sounds.tsv", "ms", "999999999", "is above 600000"},
      {"places.tsv", "maxX", "50000", "is above 1000"},
      {"town.tsv", "width", "5000", "is above 100"},
      {"opening.tsv", "width", "5000", "is above 100"},
      {"story_marks.tsv", "x", "50000", "is above 1000"},
      {"hud.tsv", "style", "5000", "is above 400", "widget=Text"},
      {"hud.tsv", "size", "0,50000", "holds a number above 10000", "widget=Rect"},
      {"items.tsv", "weight", "5000000", "is above 1000000"},
      {"spirits.tsv", "weight", "5000000", "is above 1000000"},
      {"art.tsv", "scale", "1000", "is above 10"},
      {"art.tsv", "layers", "a.txt+a.txt+a.txt+a.txt+a.txt+a.txt+a.txt+a.txt+a.txt+a.txt+a.txt+a.txt+a.txt+a.txt+a.txt+a.txt+a.txt",
       "holds more than 16 layers"},
      {"art_places.tsv", "cell", "5000", "is above 100"},
      {"ui_art.tsv", "border", "100000", "is above 16384"},
  };
  for (const Bound& b : bounds) {
    const fs::path file = dir_ / "data" / b.file;
    std::ifstream in(file);
    const std::string kept{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    in.close();
    // The cell of `column` in the first row (that matches `rowWith`) becomes `value`.
    std::stringstream lines(kept), out;
    std::vector<std::string> header;
    int changed = 0;
    std::string line;
    for (int n = 1; std::getline(lines, line); ++n) {
      if (line.empty() || line[0] == '#' || changed != 0) {
        out << line << "\n";
        continue;
      }
      std::vector<std::string> cells;
      std::stringstream split(line);
      for (std::string cell; std::getline(split, cell, '\t');) cells.push_back(cell);
      if (header.empty()) {
        header = cells;
        out << line << "\n";
        continue;
      }
      auto at = [&](std::string_view name) {
        return static_cast<size_t>(std::find(header.begin(), header.end(), name) - header.begin());
      };
      if (b.rowWith) {
        const std::string_view with(b.rowWith);
        const size_t eq = with.find('=');
        if (cells.at(at(with.substr(0, eq))) != with.substr(eq + 1)) {
          out << line << "\n";
          continue;
        }
      }
      cells.at(at(b.column)) = b.value;
      for (size_t i = 0; i < cells.size(); ++i) out << (i ? "\t" : "") << cells[i];
      out << "\n";
      changed = n;
    }
    ASSERT_NE(changed, 0) << b.file;
    std::ofstream(file) << out.str();
    engine::Services::Get().settings->Set("data.dir", (dir_ / "data").string());
    const game::DataProblems problems = game::CheckShippedTables({&kArtTables, 1});
    const std::string expected = fs::path(b.file).filename().string() + ":" + std::to_string(changed) + ": column '" +
                                 b.column + "': '" + b.value + "' " + b.refused;
    EXPECT_EQ(problems, game::DataProblems{expected}) << b.file;
    std::ofstream(file) << kept;
  }
}

TEST_F(DataCheckTest, TheWindowStopsBeforeItOpens) {
  Replace("hud.tsv", 3, "HUD\t-\tCanvas\t-\t-\t-\t-\t-\t-\tx");
  ::testing::internal::CaptureStderr();
  const int code = app::RunWindow(WithCopy());
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(code, 1);
  EXPECT_NE(err.find("hud.tsv:3: expected 9 cells, found 10"), std::string::npos) << err;
}

// Each table of the data folder is read by the check: a copy where every
// file is broken names every file.
TEST_F(DataCheckTest, EveryTableOfTheDataFolderIsChecked) {
  std::vector<fs::path> labyrinth, others;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(dir_ / "data")) {
    if (entry.path().extension() != ".tsv") continue;
    (entry.path().parent_path().filename() == "labyrinth" ? labyrinth : others).push_back(entry.path());
  }
  ASSERT_GE(others.size(), 16u);
  ASSERT_EQ(labyrinth.size(), 9u);
  auto broken = [](const fs::path& file) { std::ofstream(file) << "a\ta\n"; };
  auto named = [](const std::string& err, const fs::path& file) {
    return err.find(file.filename().string() + ":1: column 'a' appears twice") != std::string::npos;
  };
  const std::string folder = (dir_ / "data").string();
  for (const fs::path& file : others) broken(file);
  EXPECT_EQ(CheckData(WithCopy()), 1);
  for (const fs::path& file : others) EXPECT_TRUE(named(err_.str(), file)) << file << "\n" << err_.str();
  // The labyrinth's tables are read in turn, so one at a time.
  for (const fs::path& file : labyrinth) {
    const fs::path saved = dir_ / "saved.tsv";
    fs::copy_file(file, saved, fs::copy_options::overwrite_existing);
    broken(file);
    EXPECT_EQ(CheckData(WithCopy()), 1);
    EXPECT_TRUE(named(err_.str(), file)) << file << "\n" << err_.str();
    fs::copy_file(saved, file, fs::copy_options::overwrite_existing);
  }
}

}  // namespace
