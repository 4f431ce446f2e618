// The same script and seed play the same game: two runs of a playthrough on
// fresh saves print the same journal and leave the same stored values.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "app/headless.h"
#include "state/SaveStore.h"
#include "platform/device/services.h"
#include "platform/store/encrypted_store.h"
#include "world/world_test.h"

namespace {

// The shipped death-and-revive playthrough without its screenshots.
std::string Playthrough() {
  std::ifstream in(std::string(GAME_DATA_DIR) + "/../tests/scripts/death_revive.txt");
  std::string line, out;
  while (std::getline(in, line)) {
    if (line.find(" screenshot ") == std::string::npos) out += line + "\n";
  }
  return out;
}

struct Played {
  int code = -1;
  std::string journal, errors;
  std::map<std::string, std::string> saved;
};

// Each run on a fresh save of its own in the test's folder, seed 1.
class PlaythroughTest : public game::testing::WorldTest {
 protected:
  // Options() is static because it runs before the base class is constructed.
  PlaythroughTest() : WorldTest(Options()) {}
  static game::testing::WorldOptions Options() {
    game::testing::WorldOptions o = game::testing::WorldOptions::Program();
    o.seed = 1;
    return o;
  }
  Played Play(const std::string& run, const std::string& script);
};

Played PlaythroughTest::Play(const std::string& run, const std::string& script) {
  // Close the store and reset the services first, so that nothing left open by an earlier run
  // reaches this one.
  game::SaveStore::Close();
  engine::Services::Reset();
  const std::string dir = (folder_->path() / run).string();
  std::filesystem::create_directories(dir);
  std::ofstream(dir + "/run.txt") << script;
  app::Options o = HostOptions();
  o.saveDir = dir + "/save";
  o.script = dir + "/run.txt";
  std::ostringstream out, err;
  Played p;
  p.code = app::RunHeadless(o, out, err);
  p.journal = out.str();
  p.errors = err.str();
  // The run's store is closed before its folder is opened again, so the values below are read back
  // from what was saved.
  game::SaveStore::Close();
  engine::StoreOptions options;
  options.folder = o.saveDir;
  engine::EncryptedStore::OpenResult opened = engine::EncryptedStore::Open(options);
  EXPECT_EQ(opened.status, engine::StoreStatus::Ok);
  // A fatal assertion cannot be used in a function that returns a value, so a failed open is
  // recorded above and leaves the map empty.
  if (opened.store) {
    for (const std::string& key : opened.store->Keys()) p.saved[key] = opened.store->GetString(key);
  }
  engine::Services::Reset();
  return p;
}

TEST_F(PlaythroughTest, TheSameScriptAndSeedPlayTheSameGame) {
  const std::string script = Playthrough();
  // An unreadable script file yields an empty string, and two idle runs would agree with each
  // other; this stops the test before that.
  ASSERT_NE(script.find("ReviveGoldBtn"), std::string::npos);
  const Played first = Play("1", script);
  const Played second = Play("2", script);
  // Both codes are checked before the journals, since two runs that stop at the same error could
  // also print the same text.
  ASSERT_EQ(first.code, 0) << first.errors;
  ASSERT_EQ(second.code, 0) << second.errors;
  EXPECT_EQ(first.journal, second.journal);
  // Two empty stores would compare equal, so a minimum of saved keys is required.
  EXPECT_GT(first.saved.size(), 20u);
  for (const auto& [key, value] : first.saved) {
    auto other = second.saved.find(key);
    if (other == second.saved.end()) {
      ADD_FAILURE() << key << " stored only by the first run";
    } else {
      EXPECT_EQ(value, other->second) << key;
    }
  }
  // The loop misses keys that only the second run stored: with a, b against a, b, c it passes, and
  // 2 against 3 fails here.
  EXPECT_EQ(first.saved.size(), second.saved.size());
}

}  // namespace
