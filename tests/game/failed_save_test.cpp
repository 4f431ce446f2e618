// A flush the disk refuses (here: past the process's file size limit) is told
// on screen once per failing stretch, in the player's language, and the next
// flush writes what stayed unsaved.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <string>

#include "core/language/Texts.h"
#include "platform/runtime/journal.h"
#include "platform/ui/ui_find.h"
#include "state/SaveStore.h"
#include "world/world_test.h"

namespace game::testing {
namespace {

// Writes past `bytes` into any file fail (EFBIG) while it lives.
struct FileSizeLimit {
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit limited = saved;
    limited.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limited);
    oldHandler = signal(SIGXFSZ, SIG_IGN);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, oldHandler);
  }
  rlimit saved{};
  sighandler_t oldHandler = SIG_DFL;
};

int Told(const std::string& text) {
  const auto& entries = engine::Journal::Entries();
  return static_cast<int>(
      std::count_if(entries.begin(), entries.end(), [&](const engine::JournalEntry& e) { return e.text == text; }));
}

class FailedSaveTest : public WorldTest {
 protected:
  FailedSaveTest() {
    options_.openingSeen = true;
    options_.language = 0;
  }
};

TEST_F(FailedSaveTest, AFailedFlushIsToldOncePerStretchAndTheNextFlushWritesWhatWasUnsaved) {
  StartWorld();
  SaveStore::Checkpoint();  // the log starts again from its first byte
  const std::string& told = "save.flush_failed"_text.ko;
  {
    FileSizeLimit full(1024);
    SaveStore::SetString("gold", "777");
    EXPECT_FALSE(SaveStore::Flush());
    SaveStore::SetString("gem", "55");
    EXPECT_FALSE(SaveStore::Flush());
    Run(0.5f);
    EXPECT_TRUE(SaveStore::FlushFailing());
  }
  EXPECT_EQ(Told(told), 1);
  EXPECT_TRUE(SaveStore::Flush());
  EXPECT_FALSE(SaveStore::FlushFailing());
  Reopen();
  EXPECT_EQ(SaveStore::GetString("gold", ""), "777");
  EXPECT_EQ(SaveStore::GetString("gem", ""), "55");
  // A new stretch is told again.
  SaveStore::Checkpoint();
  {
    FileSizeLimit full(1024);
    SaveStore::SetString("gold", "778");
    EXPECT_FALSE(SaveStore::Flush());
  }
  EXPECT_EQ(Told(told), 2);
}

// On the title the notice box tells it.
TEST_F(FailedSaveTest, OnTheTitleTheNoticeBoxTellsIt) {
  StartWorld(0);
  SaveStore::Checkpoint();
  {
    FileSizeLimit full(1024);
    SaveStore::SetString("gold", "777");
    EXPECT_FALSE(SaveStore::Flush());
  }
  EXPECT_EQ(engine::ui::TextOf(*engine_, "Canvas/Alarm/Text"), "save.flush_failed"_text.ko);
  EXPECT_TRUE(engine::ui::FindWidget(*engine_, "Canvas/Alarm")->activeInHierarchy());
}

}  // namespace
}  // namespace game::testing
