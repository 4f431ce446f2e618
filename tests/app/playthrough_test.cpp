// The same script and seed play the same game: two runs of a playthrough on
// fresh saves print the same journal and leave the same stored values.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "app/headless.h"
#include "state/SaveStore.h"
#include "platform/device/services.h"
#include "platform/store/encrypted_store.h"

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

Played Play(const std::string& dir, const std::string& script) {
  game::SaveStore::Close();
  engine::Services::Reset();
  std::filesystem::create_directories(dir);
  std::ofstream(dir + "/run.txt") << script;
  app::Options o;
  o.headless = true;
  o.saveDir = dir + "/save";
  o.seed = 1;
  o.script = dir + "/run.txt";
  std::ostringstream out, err;
  Played p;
  p.code = app::RunHeadless(o, out, err);
  p.journal = out.str();
  p.errors = err.str();
  game::SaveStore::Close();
  engine::StoreOptions options;
  options.folder = o.saveDir;
  engine::EncryptedStore::OpenResult opened = engine::EncryptedStore::Open(options);
  EXPECT_EQ(opened.status, engine::StoreStatus::Ok);
  if (opened.store) {
    for (const std::string& key : opened.store->Keys()) p.saved[key] = opened.store->GetString(key);
  }
  engine::Services::Reset();
  return p;
}

TEST(PlaythroughTest, TheSameScriptAndSeedPlayTheSameGame) {
  char pattern[] = "/tmp/vq-twice-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::string dir = pattern;
  const std::string script = Playthrough();
  ASSERT_NE(script.find("ReviveGoldBtn"), std::string::npos);
  const Played first = Play(dir + "/1", script);
  const Played second = Play(dir + "/2", script);
  ASSERT_EQ(first.code, 0) << first.errors;
  ASSERT_EQ(second.code, 0) << second.errors;
  EXPECT_EQ(first.journal, second.journal);
  EXPECT_GT(first.saved.size(), 20u);
  for (const auto& [key, value] : first.saved) {
    auto other = second.saved.find(key);
    if (other == second.saved.end()) {
      ADD_FAILURE() << key << " stored only by the first run";
    } else {
      EXPECT_EQ(value, other->second) << key;
    }
  }
  EXPECT_EQ(first.saved.size(), second.saved.size());
  std::filesystem::remove_all(dir);
}

}  // namespace
