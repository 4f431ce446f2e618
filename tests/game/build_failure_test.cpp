// A world that fails to build (a broken table read by its builder, or by a
// component as it wakes) never writes to the save: the file keeps every byte
// of what it held, the player is told on screen over what was built, and the
// next scene that builds whole may write again.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>

#include "core/language/Texts.h"
#include "core/record/PlayerData.h"
#include "platform/device/services.h"
#include "platform/device/settings.h"
#include "platform/runtime/journal.h"
#include "platform/ui/ui_find.h"
#include "state/SaveStore.h"
#include "world/world_test.h"

namespace game::testing {
namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Breakage {
  const char* table;
  const char* how;  // what a test's name would say
};

class BuildFailureTest : public WorldTest, public ::testing::WithParamInterface<Breakage> {
 protected:
  BuildFailureTest() { options_.openingSeen = true; }
  // A copy of the shipped tables with the last column of `table` cut off.
  fs::path BrokenCopy(const std::string& table) {
    const fs::path copy = folder_->path() / "data";
    fs::copy(DataDir(), copy, fs::copy_options::recursive);
    std::ifstream in(copy / table);
    std::stringstream out;
    for (std::string line; std::getline(in, line);) {
      const size_t tab = line.rfind('\t');
      out << (line.empty() || line[0] == '#' || tab == std::string::npos ? line : line.substr(0, tab)) << "\n";
    }
    in.close();
    std::ofstream(copy / table) << out.str();
    return copy;
  }
};

TEST_P(BuildFailureTest, AWorldThatFailedToBuildNeverWritesToTheSave) {
  Seed({{"gold", "1234.5"}, {"PlayerLv", "7"}}, 1);
  SaveStore::Close();
  const std::string before = ReadBytes(folder_->path() / "save.db");
  SaveStore::Open(folder_->options());
  const std::string shipped = DataDir().string();
  engine::Services::Get().settings->Set("data.dir", BrokenCopy(GetParam().table).string());

  StartWorld();
  EXPECT_TRUE(engine_->sceneIncomplete());
  EXPECT_TRUE(SaveStore::WritesHeld());
  // Told over everything that was built, in the saved language.
  EXPECT_TRUE(engine::ui::FindWidget(*engine_, "BuildFailure/Panel")->activeInHierarchy());
  EXPECT_EQ(engine::ui::TextOf(*engine_, "BuildFailure/Panel/Message"), "build_failed.message"_text.en);
  bool journaled = false;
  for (const engine::JournalEntry& e : engine::Journal::Entries()) {
    journaled = journaled || (e.kind == "panel" && e.text == "build_failed.message"_text.en);
  }
  EXPECT_TRUE(journaled);

  // What the half-built world would store is refused, and so is every flush.
  if (PlayerData* record = engine_->FindObjectOfType<PlayerData>()) record->Save();
  SaveStore::SetString("gold", "0");
  EXPECT_FALSE(SaveStore::Flush());
  Run(3.0f);
  EXPECT_EQ(SaveStore::GetString("gold", ""), "1234.5");
  SaveStore::Close();
  EXPECT_EQ(ReadBytes(folder_->path() / "save.db"), before) << "the save must stay as it was";

  // Mended, the world builds whole and saves again.
  engine::Services::Get().settings->Set("data.dir", shipped);
  ASSERT_TRUE(SaveStore::Open(folder_->options()));
  engine_->LoadSceneNow(1);
  EXPECT_FALSE(engine_->sceneIncomplete());
  EXPECT_FALSE(SaveStore::WritesHeld());
  SaveStore::SetString("gold", "99");
  EXPECT_TRUE(SaveStore::Flush());
}

INSTANTIATE_TEST_SUITE_P(Tables, BuildFailureTest,
                         ::testing::Values(Breakage{"hud.tsv", "TheBuilderThrows"},
                                           Breakage{"items.tsv", "AComponentFailsAsItWakes"}),
                         [](const ::testing::TestParamInfo<Breakage>& info) { return std::string(info.param.how); });

}  // namespace
}  // namespace game::testing
