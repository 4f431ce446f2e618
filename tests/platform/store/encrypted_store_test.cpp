#include "platform/store/encrypted_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// "k" + index, built without operator+ (which trips a false -Wrestrict in g++ 12).
std::string KeyName(int i) {
  std::string name = "k";
  name += std::to_string(i);
  return name;
}

StoreKey KeyOf(std::uint8_t fill) {
  StoreKey key;
  key.fill(fill);
  return key;
}

class EncryptedStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "store_test_XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    options_.folder = folder_.string();
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::unique_ptr<EncryptedStore> OpenOk() {
    EncryptedStore::OpenResult opened = EncryptedStore::Open(options_);
    EXPECT_EQ(opened.status, StoreStatus::Ok) << opened.message;
    return std::move(opened.store);
  }
  fs::path SavePath() const { return folder_ / options_.fileName; }

  fs::path folder_;
  StoreOptions options_;
};

TEST_F(EncryptedStoreTest, EveryKindSurvivesReopen) {
  {
    auto store = OpenOk();
    ASSERT_TRUE(store);
    store->SetString("gold", "1000.2");
    store->SetString("empty", "");
    store->SetString("korean", "데이터 로드");
    store->SetString("long", std::string(5000, 'x'));
    store->SetString("nul", std::string("a\0b", 3));
    store->SetInt("language", -1);
    store->SetInt("invco", INT_MAX);
    store->SetInt("equco", INT_MIN);
    store->SetBool("SoldOut3", true);
    store->SetBool("SoldOut4", false);
    store->SetString("gone", "1");
    ASSERT_TRUE(store->Flush());
    store->DeleteKey("gone");
    store->SetString("gold", "7");  // overwritten before the flush
    ASSERT_TRUE(store->Flush());
  }
  auto store = OpenOk();
  ASSERT_TRUE(store);
  EXPECT_EQ(store->GetString("gold"), "7");
  EXPECT_EQ(store->GetString("empty", "default"), "");
  EXPECT_EQ(store->GetString("korean"), "데이터 로드");
  EXPECT_EQ(store->GetString("long"), std::string(5000, 'x'));
  EXPECT_EQ(store->GetString("nul"), std::string("a\0b", 3));
  EXPECT_EQ(store->GetInt("language", 5), -1);
  EXPECT_EQ(store->GetInt("invco"), INT_MAX);
  EXPECT_EQ(store->GetInt("equco"), INT_MIN);
  EXPECT_TRUE(store->GetBool("SoldOut3"));
  EXPECT_FALSE(store->GetBool("SoldOut4", true));
  EXPECT_FALSE(store->HasKey("gone"));
  // Absent keys and keys of another kind yield the default.
  EXPECT_EQ(store->GetString("absent", "0"), "0");
  EXPECT_EQ(store->GetInt("gold", 3), 3);
  EXPECT_EQ(store->GetString("invco", "d"), "d");
  EXPECT_TRUE(store->GetBool("language", true));
}

TEST_F(EncryptedStoreTest, UnflushedChangesAreLostOnReopen) {
  {
    auto store = OpenOk();
    store->SetString("axe", "1");
    ASSERT_TRUE(store->Flush());
    store->SetString("axe", "2");
    store->SetInt("invco", 4);
    EXPECT_EQ(store->PendingCount(), 2u);
    store->Close();
    EXPECT_FALSE(store->Flush());
  }
  auto store = OpenOk();
  EXPECT_EQ(store->GetString("axe"), "1");
  EXPECT_FALSE(store->HasKey("invco"));
}

// A flush the file system refuses (here: past the process's file size limit)
// is reported, keeps its changes pending for the next flush and leaves the
// file as of the last completed flush.
TEST_F(EncryptedStoreTest, FailedFlushIsReportedAndKeepsItsChanges) {
  struct FileSizeLimit {
    explicit FileSizeLimit(rlim_t bytes) {
      getrlimit(RLIMIT_FSIZE, &saved);
      rlimit limited = saved;
      limited.rlim_cur = bytes;
      setrlimit(RLIMIT_FSIZE, &limited);
      oldHandler = signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails with EFBIG instead
    }
    ~FileSizeLimit() {
      setrlimit(RLIMIT_FSIZE, &saved);
      signal(SIGXFSZ, oldHandler);
    }
    rlimit saved{};
    sighandler_t oldHandler = SIG_DFL;
  };
  const std::string big(20000, 'x');  // about twenty pages of log
  for (bool retry : {true, false}) {
    {
      auto store = OpenOk();
      ASSERT_TRUE(store);
      store->SetString("gold", "1");
      store->DeleteKey("big");
      ASSERT_TRUE(store->Flush());
      store->SetString("gold", "2");
      store->SetString("big", big);
      {
        FileSizeLimit limit(4096);
        EXPECT_FALSE(store->Flush());
      }
      EXPECT_EQ(store->PendingCount(), 2u);
      EXPECT_EQ(store->GetString("gold"), "2");
      if (retry) {
        EXPECT_TRUE(store->Flush());
      }
    }
    auto store = OpenOk();
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetString("gold"), retry ? "2" : "1") << "retry " << retry;
    EXPECT_EQ(store->GetString("big"), retry ? big : "") << "retry " << retry;
  }
}

TEST_F(EncryptedStoreTest, UnchangedWritesLeaveNothingToFlush) {
  auto store = OpenOk();
  store->SetString("gold", "5");
  ASSERT_TRUE(store->Flush());
  store->SetString("gold", "5");
  store->DeleteKey("absent");
  EXPECT_EQ(store->PendingCount(), 0u);
  store->SetInt("gold", 5);  // same digits, another kind: a change
  EXPECT_EQ(store->PendingCount(), 1u);
}

// A child flushes generation after generation (each writes every key with the
// generation's number) and reports each completed flush; it is killed at an
// arbitrary moment. The save must hold one whole generation, the last reported
// or the one whose report was cut off.
TEST_F(EncryptedStoreTest, KilledMidFlushKeepsTheLastCompletedFlush) {
  constexpr int kKeys = 50;
  int lastReported = 0;
  for (int round = 0; round < 4; ++round) {
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipeFds[0]);
      EncryptedStore::OpenResult opened = EncryptedStore::Open(options_);
      if (opened.status != StoreStatus::Ok) _exit(2);
      for (int generation = opened.store->GetInt("generation") + 1;; ++generation) {
        for (int i = 0; i < kKeys; ++i) opened.store->SetString(KeyName(i), std::to_string(generation));
        opened.store->SetInt("generation", generation);
        if (!opened.store->Flush()) _exit(3);
        if (write(pipeFds[1], &generation, sizeof(generation)) != sizeof(generation)) _exit(4);
        if (generation % 97 == 0) opened.store->Checkpoint();
      }
    }
    close(pipeFds[1]);
    std::this_thread::sleep_for(std::chrono::milliseconds(60 + 45 * round));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);
    int generation = 0;
    while (read(pipeFds[0], &generation, sizeof(generation)) == sizeof(generation)) lastReported = generation;
    close(pipeFds[0]);

    auto store = OpenOk();
    ASSERT_TRUE(store);
    int stored = store->GetInt("generation");
    EXPECT_TRUE(stored == lastReported || stored == lastReported + 1) << stored << " vs " << lastReported;
    // A child killed before its first flush leaves no keys: generation 0 reads as the defaults.
    for (int i = 0; i < kKeys; ++i) ASSERT_EQ(store->GetString(KeyName(i), "0"), std::to_string(stored));
    lastReported = stored;
  }
  EXPECT_GT(lastReported, 10);
}

TEST_F(EncryptedStoreTest, WrongKeyIsReportedAndTheSaveCanBeSetAside) {
  options_.key = KeyOf(1);
  {
    auto store = OpenOk();
    store->SetString("gold", "123");
    ASSERT_TRUE(store->Flush());
  }
  const std::string before = ReadBytes(SavePath());
  options_.key = KeyOf(2);
  EncryptedStore::OpenResult wrong = EncryptedStore::Open(options_);
  EXPECT_EQ(wrong.status, StoreStatus::WrongKeyOrCorrupt);
  EXPECT_FALSE(wrong.store);
  EXPECT_TRUE(ReadBytes(SavePath()) == before) << "a refused save must stay untouched";

  std::string movedTo;
  EncryptedStore::OpenResult fresh = EncryptedStore::SetAsideAndStartFresh(options_, &movedTo);
  ASSERT_EQ(fresh.status, StoreStatus::Ok) << fresh.message;
  EXPECT_FALSE(fresh.store->HasKey("gold"));
  EXPECT_NE(movedTo.find("save.db.bad-"), std::string::npos);
  EXPECT_TRUE(ReadBytes(movedTo) == before);

  // The old save still opens with its own key.
  StoreOptions old;
  old.folder = folder_.string();
  old.fileName = fs::path(movedTo).filename().string();
  old.key = KeyOf(1);
  EncryptedStore::OpenResult reopened = EncryptedStore::Open(old);
  ASSERT_EQ(reopened.status, StoreStatus::Ok) << reopened.message;
  EXPECT_EQ(reopened.store->GetString("gold"), "123");
}

TEST_F(EncryptedStoreTest, DamagedSaveIsReported) {
  {
    auto store = OpenOk();
    for (int i = 0; i < 2000; ++i) store->SetString("Score" + std::to_string(i), std::to_string(i * 7));
    ASSERT_TRUE(store->Flush());
  }
  const std::string whole = ReadBytes(SavePath());
  ASSERT_GT(whole.size(), 8192u);
  struct Damage {
    const char* what;
    std::string content;
  };
  std::string flipped = whole;
  flipped[whole.size() / 2] ^= 0x40;
  const std::vector<Damage> cases = {
      {"empty", ""},
      {"first page cut", whole.substr(0, 100)},
      {"half", whole.substr(0, whole.size() / 2)},
      // Whole pages lost from the end, as a crash of the file system leaves it.
      {"last page lost", whole.substr(0, whole.size() - 1024)},
      {"one byte changed", flipped},
  };
  for (const Damage& damage : cases) {
    std::ofstream(SavePath(), std::ios::binary | std::ios::trunc) << damage.content;
    EncryptedStore::OpenResult opened = EncryptedStore::Open(options_);
    EXPECT_EQ(opened.status, StoreStatus::WrongKeyOrCorrupt) << damage.what << ": " << opened.message;
    EXPECT_TRUE(ReadBytes(SavePath()) == damage.content) << damage.what << " must stay untouched";
  }
}

TEST_F(EncryptedStoreTest, KeyFileIsOwnerOnlyAndReused) {
  {
    auto store = OpenOk();
    store->SetString("gem", "30.3");
    ASSERT_TRUE(store->Flush());
  }
  struct stat info;
  ASSERT_EQ(stat((folder_ / "save.key").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_EQ(info.st_size, 32);
  EXPECT_EQ(OpenOk()->GetString("gem"), "30.3");

  // A save without its key is reported, never replaced by a new one.
  fs::remove(folder_ / "save.key");
  EXPECT_EQ(EncryptedStore::Open(options_).status, StoreStatus::KeyUnavailable);
  EXPECT_FALSE(fs::exists(folder_ / "save.key"));
  std::ofstream(folder_ / "save.key") << "short";
  EXPECT_EQ(EncryptedStore::Open(options_).status, StoreStatus::KeyUnavailable);

  ASSERT_EQ(EncryptedStore::SetAsideAndStartFresh(options_).status, StoreStatus::Ok);
  EXPECT_EQ(fs::file_size(folder_ / "save.key"), 32u);
}

TEST_F(EncryptedStoreTest, FileHoldsNoKeyOrValueInTheClear) {
  auto store = OpenOk();
  store->SetString("plainKeyMarker", "plainValueMarker");
  store->SetInt("intKeyMarker", 0x5a5a5a5a);
  ASSERT_TRUE(store->Flush());
  // Before a checkpoint the change lives in the log, after it in the file.
  const std::vector<std::string> markers = {"plainKeyMarker", "plainValueMarker", "intKeyMarker", "ZZZZ", "kind"};
  auto scan = [&](const char* when) {
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_)) {
      if (entry.path().filename() == "save.key") continue;
      const std::string bytes = ReadBytes(entry.path());
      for (const std::string& marker : markers) {
        EXPECT_EQ(bytes.find(marker), std::string::npos) << marker << " in " << entry.path() << " " << when;
      }
    }
  };
  ASSERT_TRUE(fs::exists(SavePath().string() + "-wal"));
  scan("before the checkpoint");
  ASSERT_TRUE(store->Checkpoint());
  scan("after the checkpoint");
}

TEST_F(EncryptedStoreTest, SecondOpenOfTheSameSaveIsRefused) {
  auto first = OpenOk();
  EncryptedStore::OpenResult second = EncryptedStore::Open(options_);
  EXPECT_EQ(second.status, StoreStatus::IoError) << second.message;
  first->SetString("gold", "1");
  EXPECT_TRUE(first->Flush());
}

TEST(EncryptedStoreProcess, LinksSqlCipherAlone) {
  const std::string maps = ReadBytes("/proc/self/maps");
  EXPECT_NE(maps.find("libsqlcipher"), std::string::npos);
  EXPECT_EQ(maps.find("libsqlite3"), std::string::npos) << "plain SQLite would take over the sqlite3_* symbols";
}

// With plain SQLite loaded first, its sqlite3_* win and PRAGMA key is ignored.
// The test runs itself again in such a process: there the store must refuse
// to open and leave no save behind.
TEST(EncryptedStoreProcess, RefusesToOpenUnderPlainSqlite) {
  const char* folder = std::getenv("STORE_TEST_PLAIN_FOLDER");
  if (folder != nullptr) {
    StoreOptions options;
    options.folder = folder;
    EncryptedStore::OpenResult opened = EncryptedStore::Open(options);
    EXPECT_EQ(opened.status, StoreStatus::NoCipher) << opened.message;
    EXPECT_FALSE(opened.store);
    EXPECT_FALSE(fs::exists(fs::path(folder) / "save.db"));
    EXPECT_FALSE(fs::exists(fs::path(folder) / "save.db.new"));
    return;
  }
  const char* plain = "/usr/lib/x86_64-linux-gnu/libsqlite3.so.0";
  if (!fs::exists(plain)) GTEST_SKIP() << plain << " is not installed";
  std::string pattern = (fs::temp_directory_path() / "store_plain_XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    setenv("LD_PRELOAD", plain, 1);
    setenv("STORE_TEST_PLAIN_FOLDER", pattern.c_str(), 1);
    execl("/proc/self/exe", "store_tests", "--gtest_filter=EncryptedStoreProcess.RefusesToOpenUnderPlainSqlite",
          static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  waitpid(child, &status, 0);
  fs::remove_all(pattern);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the store opened, or the child failed, with plain SQLite preloaded";
}

TEST(StoreKeyText, ParsesExactly64HexDigits) {
  std::optional<StoreKey> key = ParseStoreKey(std::string(62, '0') + "aF");
  ASSERT_TRUE(key);
  EXPECT_EQ((*key)[31], 0xaf);
  EXPECT_EQ((*key)[0], 0);
  for (const std::string& bad : {std::string(), std::string(63, 'a'), std::string(65, 'a'), std::string(63, 'a') + "g"}) {
    EXPECT_FALSE(ParseStoreKey(bad)) << bad;
  }
}

TEST(DefaultSaveFolder, FollowsXdg) {
  struct Case {
    const char* xdg;
    const char* home;
    const char* expected;
  };
  const char* oldXdg = std::getenv("XDG_DATA_HOME");
  const char* oldHome = std::getenv("HOME");
  const std::string keptXdg = oldXdg ? oldXdg : "", keptHome = oldHome ? oldHome : "";
  for (const Case& c : {Case{"/data", "/home/p", "/data/vestiquorel"},
                        Case{"relative", "/home/p", "/home/p/.local/share/vestiquorel"},
                        Case{nullptr, "/home/p", "/home/p/.local/share/vestiquorel"},
                        Case{nullptr, nullptr, "save"}}) {
    c.xdg ? setenv("XDG_DATA_HOME", c.xdg, 1) : unsetenv("XDG_DATA_HOME");
    c.home ? setenv("HOME", c.home, 1) : unsetenv("HOME");
    EXPECT_EQ(DefaultSaveFolder(), c.expected);
  }
  oldXdg ? setenv("XDG_DATA_HOME", keptXdg.c_str(), 1) : unsetenv("XDG_DATA_HOME");
  oldHome ? setenv("HOME", keptHome.c_str(), 1) : unsetenv("HOME");
}

}  // namespace
}  // namespace engine
