#include "platform/store/encrypted_store.h"

#include <gtest/gtest.h>
#include <sqlcipher/sqlite3.h>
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
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/runtime/data_folder.h"
#include "platform/runtime/log.h"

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

// Changes since the last flush can be dropped: each key reads again what the
// file holds (a value, another kind, or nothing), and nothing is written.
TEST_F(EncryptedStoreTest, PendingChangesCanBeDropped) {
  auto store = OpenOk();
  store->SetString("gold", "1");
  store->SetInt("invco", 3);
  store->SetBool("SoldOut1", true);
  ASSERT_TRUE(store->Flush());
  store->SetString("gold", "999");
  store->SetString("invco", "text now");
  store->DeleteKey("SoldOut1");
  store->SetString("new", "x");
  ASSERT_TRUE(store->DiscardPending());
  EXPECT_EQ(store->PendingCount(), 0u);
  EXPECT_EQ(store->GetString("gold"), "1");
  EXPECT_EQ(store->GetInt("invco"), 3);
  EXPECT_TRUE(store->GetBool("SoldOut1"));
  EXPECT_FALSE(store->HasKey("new"));
  store.reset();
  auto reopened = OpenOk();
  EXPECT_EQ(reopened->GetString("gold"), "1");
  EXPECT_FALSE(reopened->HasKey("new"));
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

// What a crash leaves: the save and its write-ahead log, copied while the
// store that wrote them is still open.
struct SaveFiles {
  std::string save;
  std::optional<std::string> log;
};

void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A connection of the raw SQLite API with the store's raw key, to make files
// the store itself never makes. Closed by the caller.
sqlite3* RawOpen(const fs::path& path, const StoreKey& key) {
  sqlite3* db = nullptr;
  EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  std::string pragma = "PRAGMA key = \"x'";
  static constexpr char kHex[] = "0123456789abcdef";
  for (std::uint8_t byte : key) {
    pragma += kHex[byte >> 4];
    pragma += kHex[byte & 15];
  }
  pragma += "'\"";
  EXPECT_EQ(sqlite3_exec(db, pragma.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
  return db;
}

void RawExec(sqlite3* db, const std::string& sql) {
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << sql << ": " << (error ? error : "");
  sqlite3_free(error);
}

void RawExec(const fs::path& path, const StoreKey& key, const std::string& sql) {
  sqlite3* db = RawOpen(path, key);
  RawExec(db, sql);
  sqlite3_close(db);
}

class DamagedSaveTest : public EncryptedStoreTest {
 protected:
  // A 2,000-key save, checkpointed, then one more flush left in its log.
  void SetUp() override {
    EncryptedStoreTest::SetUp();
    auto store = OpenOk();
    ASSERT_TRUE(store);
    for (int i = 0; i < 2000; ++i) store->SetString("Score" + std::to_string(i), std::to_string(i * 7));
    ASSERT_TRUE(store->Flush());
    ASSERT_TRUE(store->Checkpoint());
    // New keys at the start of the table: the log holds only its first pages, so
    // damage further on is not masked by a newer copy in the log.
    for (int i = 0; i < 5; ++i) store->SetString("Early" + std::to_string(i), "logged");
    ASSERT_TRUE(store->Flush());
    crashed_.save = ReadBytes(SavePath());
    crashed_.log = ReadBytes(LogPath());
    ASSERT_GT(crashed_.save.size(), 8192u);
    ASSERT_GT(crashed_.log->size(), 1024u);
  }
  fs::path LogPath() const { return SavePath().string() + "-wal"; }

  void Lay(const SaveFiles& files) {
    WriteBytes(SavePath(), files.save);
    fs::remove(LogPath());
    if (files.log) WriteBytes(LogPath(), *files.log);
  }
  // Opens the laid files; the open must be refused and leave every byte as it was.
  void ExpectRefusedUntouched(const SaveFiles& files, StoreStatus expected, const std::string& what) {
    for (bool withLog : {false, true}) {
      if (withLog && !files.log) continue;
      SaveFiles laid = files;
      if (!withLog) laid.log.reset();
      Lay(laid);
      EncryptedStore::OpenResult opened = EncryptedStore::Open(options_);
      const std::string where = what + (withLog ? " (log present)" : "");
      EXPECT_EQ(opened.status, expected) << where << ": " << opened.message;
      EXPECT_FALSE(opened.store) << where;
      EXPECT_TRUE(ReadBytes(SavePath()) == laid.save) << where << ": the save must stay untouched";
      EXPECT_EQ(fs::exists(LogPath()), withLog) << where;
      if (withLog) {
        EXPECT_TRUE(ReadBytes(LogPath()) == *laid.log) << where << ": the log must stay untouched";
      }
      EXPECT_FALSE(fs::exists(SavePath().string() + "-shm")) << where;
    }
  }

  SaveFiles crashed_;
};

TEST_F(DamagedSaveTest, DamageIsReportedAndNothingIsWritten) {
  const std::string& whole = crashed_.save;
  auto flip = [&](std::size_t at) {
    std::string bytes = whole;
    bytes[at] ^= 0x40;
    return bytes;
  };
  std::string random(4096, '\0');
  std::uint32_t state = 12345;
  for (char& c : random) c = static_cast<char>((state = state * 1103515245u + 12345u) >> 24);
  struct Damage {
    const char* what;
    std::string content;
  };
  const std::vector<Damage> cases = {
      {"empty", ""},
      {"cut to 100 bytes", whole.substr(0, 100)},
      {"cut to one page", whole.substr(0, 1024)},
      {"half", whole.substr(0, whole.size() / 2)},
      // Whole pages lost from the end, as a crash of the file system leaves it.
      {"last page lost", whole.substr(0, whole.size() - 1024)},
      {"byte in the salt", flip(5)},
      {"byte in page 1", flip(600)},
      {"byte in the middle", flip(whole.size() / 2)},
      {"text file", "not a save, just text\n"},
      {"random file", random},
  };
  for (const Damage& damage : cases) {
    ExpectRefusedUntouched({damage.content, crashed_.log}, StoreStatus::WrongKeyOrCorrupt, damage.what);
  }
}

TEST_F(DamagedSaveTest, WrongKeyOrKeyFileLeavesSaveAndLogUntouched) {
  options_.key = KeyOf(9);
  ExpectRefusedUntouched(crashed_, StoreStatus::WrongKeyOrCorrupt, "wrong key setting");
  options_.key.reset();
  WriteBytes(folder_ / "save.key", std::string(32, 'w'));
  ExpectRefusedUntouched(crashed_, StoreStatus::WrongKeyOrCorrupt, "wrong key file");
}

// A row whose value does not match its kind, in a save still in rollback
// journal mode (never switched to the log) and in a save's log.
TEST_F(EncryptedStoreTest, ValueOfTheWrongKindIsRefusedBeforeAnythingChanges) {
  options_.key = KeyOf(3);
  const std::string bad = "INSERT INTO kv VALUES ('gold', 'int', 'not a number')";
  {
    auto store = OpenOk();
    ASSERT_TRUE(store);
    store->SetString("gem", "1");
    ASSERT_TRUE(store->Flush());
  }
  RawExec(SavePath(), *options_.key, "PRAGMA journal_mode = DELETE; " + bad);
  const std::string rollback = ReadBytes(SavePath());
  EXPECT_EQ(EncryptedStore::Open(options_).status, StoreStatus::WrongKeyOrCorrupt);
  EXPECT_TRUE(ReadBytes(SavePath()) == rollback) << "a refused save must not be switched to the log";

  // The same row, only in the log: written into a copy held open (so its log
  // stays), whose log is then laid beside the save.
  RawExec(SavePath(), *options_.key, "DELETE FROM kv WHERE key = 'gold'; PRAGMA journal_mode = WAL");
  const fs::path copy = folder_ / "copy.db";
  fs::copy_file(SavePath(), copy);
  sqlite3* db = RawOpen(copy, *options_.key);
  RawExec(db, "PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL; " + bad);
  const std::string log = ReadBytes(copy.string() + "-wal");
  sqlite3_close(db);
  ASSERT_FALSE(log.empty());
  const std::string save = ReadBytes(SavePath());
  WriteBytes(SavePath().string() + "-wal", log);
  EXPECT_EQ(EncryptedStore::Open(options_).status, StoreStatus::WrongKeyOrCorrupt);
  EXPECT_TRUE(ReadBytes(SavePath()) == save) << "the log must not be folded into a refused save";
  EXPECT_TRUE(ReadBytes(SavePath().string() + "-wal") == log);

  // The copy, its log folded in on close: the row in a save in log mode with no log beside it.
  const std::string folded = ReadBytes(copy);
  fs::remove(SavePath().string() + "-wal");
  WriteBytes(SavePath(), folded);
  EXPECT_EQ(EncryptedStore::Open(options_).status, StoreStatus::WrongKeyOrCorrupt);
  EXPECT_TRUE(ReadBytes(SavePath()) == folded);
  EXPECT_FALSE(fs::exists(SavePath().string() + "-wal"));
}

// SQLite drops the flushes after a damaged frame without a word: the store
// says so. The save still opens, with the flushes before the damage.
TEST_F(DamagedSaveTest, DamagedLogIsWarnedAbout) {
  const std::string& log = *crashed_.log;
  std::string flipped = log;
  flipped[log.size() - 100] ^= 0x01;
  std::string header = log;
  header[20] ^= 0x01;
  struct Case {
    const char* what;
    std::string log;
    bool warned;
    bool flushKept;  // the one flush in the log
  };
  const Case cases[] = {
      {"intact", log, false, true},
      {"cut in half", log.substr(0, log.size() / 2), true, false},
      {"one byte flipped", flipped, true, false},
      {"header damaged", header, true, false},
      {"header only", log.substr(0, 32), false, false},
  };
  for (const Case& c : cases) {
    Lay({crashed_.save, c.log});
    log::Capture capture;
    auto store = OpenOk();
    ASSERT_TRUE(store) << c.what;
    EXPECT_EQ(capture.Contains("after its last intact flush"), c.warned) << c.what;
    EXPECT_EQ(store->GetString("Early4"), c.flushKept ? "logged" : "") << c.what;
    EXPECT_EQ(store->GetString("Score41"), "287") << c.what;
  }
}

// After a checkpoint that leaves the log's file in place, the next flush
// writes the log again from its start: the older frames after it are
// leftovers, not damage.
TEST_F(EncryptedStoreTest, FramesLeftFromBeforeALogRestartAreNoDamage) {
  options_.key = KeyOf(4);
  OpenOk();
  sqlite3* db = RawOpen(SavePath(), *options_.key);
  RawExec(db, "PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0");
  for (int i = 0; i < 300; ++i) {
    RawExec(db, "INSERT INTO kv VALUES ('" + KeyName(i) + "', 'text', '" + std::string(200, 'v') + "')");
  }
  RawExec(db, "PRAGMA wal_checkpoint(PASSIVE)");
  RawExec(db, "INSERT INTO kv VALUES ('last', 'int', 7)");
  const std::string save = ReadBytes(SavePath()), log = ReadBytes(SavePath().string() + "-wal");
  sqlite3_close(db);
  WriteBytes(folder_ / "copy-wal", log);
  const LogScan scan = ScanLog((folder_ / "copy-wal").string());
  EXPECT_FALSE(scan.damaged);
  EXPECT_LT(scan.intact, scan.size / 4) << "the restarted log is short, its leftovers long";
  WriteBytes(SavePath(), save);
  WriteBytes(SavePath().string() + "-wal", log);
  log::Capture capture;
  auto store = OpenOk();
  ASSERT_TRUE(store);
  EXPECT_EQ(store->GetInt("last"), 7);
  EXPECT_EQ(store->GetString(KeyName(299)), std::string(200, 'v'));
  EXPECT_FALSE(capture.Contains("intact flush"));
}

TEST_F(DamagedSaveTest, AnIntactSaveWithItsLogOpensWithTheLoggedFlush) {
  Lay(crashed_);
  auto store = OpenOk();
  ASSERT_TRUE(store);
  EXPECT_EQ(store->GetString("Early4"), "logged");
  EXPECT_EQ(store->GetString("Score41"), "287");
}

// A log that another save wrote, beside a save that is whole without it, is
// named as such, never read into the save nor taken for damage; set aside,
// the save opens as it was.
TEST_F(DamagedSaveTest, ALogOfAnotherSaveIsNamedAndCanBeSetAside) {
  StoreOptions other = options_;
  other.folder = (folder_ / "other").string();
  std::string foreign;
  {
    EncryptedStore::OpenResult opened = EncryptedStore::Open(other);
    ASSERT_EQ(opened.status, StoreStatus::Ok) << opened.message;
    for (int i = 0; i < 40; ++i) opened.store->SetString("Score" + std::to_string(i), "other");
    ASSERT_TRUE(opened.store->Flush());
    foreign = ReadBytes(other.folder + "/save.db-wal");
  }
  ASSERT_GT(foreign.size(), 1024u);
  // The save as the last checkpoint left it, then the log of the other.
  {
    auto store = OpenOk();
    ASSERT_TRUE(store->Checkpoint());
  }
  const std::string save = ReadBytes(SavePath());
  Lay({save, foreign});
  EncryptedStore::OpenResult refused = EncryptedStore::Open(options_);
  EXPECT_EQ(refused.status, StoreStatus::StrayLog) << refused.message;
  EXPECT_NE(refused.message.find("save.db-wal was written by another save"), std::string::npos) << refused.message;
  EXPECT_TRUE(ReadBytes(SavePath()) == save);
  EXPECT_TRUE(ReadBytes(LogPath()) == foreign);
  EXPECT_FALSE(fs::exists(SavePath().string() + "-shm"));

  std::string movedTo;
  EncryptedStore::OpenResult opened = EncryptedStore::SetStrayAsideAndOpen(options_, &movedTo);
  ASSERT_EQ(opened.status, StoreStatus::Ok) << opened.message;
  EXPECT_EQ(opened.store->GetString("Score41"), "287");
  EXPECT_EQ(opened.store->GetString("Early4"), "logged");
  EXPECT_NE(movedTo.find("save.db-wal.stray-"), std::string::npos) << movedTo;
  EXPECT_TRUE(ReadBytes(movedTo) == foreign);
}

// A rollback journal beside the save (the store never writes one) is not
// played into it: the open is refused, naming it, with the save, its log and
// the journal untouched. Set aside, the save opens with its logged flush. An
// empty journal holds nothing to play and is no hindrance.
TEST_F(DamagedSaveTest, AStrayJournalIsNotPlayedIntoTheSave) {
  const fs::path journal = SavePath().string() + "-journal";
  std::string stray(3000, '\0');
  for (std::size_t i = 0; i < stray.size(); ++i) stray[i] = static_cast<char>(i * 7);
  WriteBytes(journal, stray);
  ExpectRefusedUntouched(crashed_, StoreStatus::StrayJournal, "stray journal");
  EXPECT_TRUE(ReadBytes(journal) == stray);
  EncryptedStore::OpenResult refused = EncryptedStore::Open(options_);
  EXPECT_NE(refused.message.find("save.db-journal lies beside the save"), std::string::npos) << refused.message;

  Lay(crashed_);
  std::string movedTo;
  EncryptedStore::OpenResult opened = EncryptedStore::SetStrayAsideAndOpen(options_, &movedTo);
  ASSERT_EQ(opened.status, StoreStatus::Ok) << opened.message;
  EXPECT_EQ(opened.store->GetString("Early4"), "logged");
  EXPECT_NE(movedTo.find("save.db-journal.stray-"), std::string::npos) << movedTo;
  EXPECT_TRUE(ReadBytes(movedTo) == stray);
  EXPECT_FALSE(fs::exists(journal));
  opened.store.reset();

  WriteBytes(journal, "");
  EXPECT_TRUE(OpenOk());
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
  EXPECT_EQ(EncryptedStore::Open(options_).status, StoreStatus::KeyMissing);
  EXPECT_FALSE(fs::exists(folder_ / "save.key"));
  std::ofstream(folder_ / "save.key") << "short";
  EXPECT_EQ(EncryptedStore::Open(options_).status, StoreStatus::KeyUnavailable);

  ASSERT_EQ(EncryptedStore::SetAsideAndStartFresh(options_).status, StoreStatus::Ok);
  EXPECT_EQ(fs::file_size(folder_ / "save.key"), 32u);
}

// A key file that is there but cannot be read is not a missing key: with or
// without a save it is reported as unreadable and never replaced. One that
// others may read works, with one warning.
TEST_F(EncryptedStoreTest, UnreadableOrOpenKeyFile) {
  const fs::path key = folder_ / "save.key";
  for (bool withSave : {false, true}) {
    if (withSave) OpenOk();
    fs::remove(key);
    fs::create_directory(key);  // read() fails on it, even for root
    EncryptedStore::OpenResult opened = EncryptedStore::Open(options_);
    EXPECT_EQ(opened.status, StoreStatus::KeyUnreadable) << opened.message;
    EXPECT_NE(opened.message.find("cannot read the key file"), std::string::npos) << opened.message;
    EXPECT_TRUE(fs::is_directory(key));
    EXPECT_EQ(fs::exists(SavePath()), withSave);
    fs::remove(key);
  }
  fs::remove(SavePath());
  OpenOk();
  fs::permissions(key, fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
  log::Capture capture;
  EXPECT_TRUE(OpenOk());
  EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
  EXPECT_TRUE(capture.Contains("can be read by other users (mode 0604)"));
  fs::permissions(key, fs::perms::owner_read | fs::perms::owner_write);
  log::Capture quiet;
  EXPECT_TRUE(OpenOk());
  EXPECT_EQ(quiet.Count(LogLevel::Warning), 0);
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

// A second store on the same save, in this process or in another running
// game, is told the save is in use; the first goes on writing.
TEST_F(EncryptedStoreTest, SecondOpenOfTheSameSaveIsRefused) {
  {
    auto first = OpenOk();
    EncryptedStore::OpenResult second = EncryptedStore::Open(options_);
    EXPECT_EQ(second.status, StoreStatus::InUse) << second.message;
    first->SetString("gold", "1");
    EXPECT_TRUE(first->Flush());
  }
  int ready[2], done[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(done), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    EncryptedStore::OpenResult opened = EncryptedStore::Open(options_);
    if (opened.status != StoreStatus::Ok) _exit(2);
    opened.store->SetString("gold", "2");
    const char byte = opened.store->Flush() ? 1 : 0;
    if (write(ready[1], &byte, 1) != 1) _exit(3);
    char wait = 0;
    if (read(done[0], &wait, 1) != 1) _exit(4);
    _exit(0);
  }
  char byte = 0;
  ASSERT_EQ(read(ready[0], &byte, 1), 1);
  ASSERT_EQ(byte, 1);
  EncryptedStore::OpenResult second = EncryptedStore::Open(options_);
  EXPECT_EQ(second.status, StoreStatus::InUse) << second.message;
  EXPECT_NE(second.message.find("in use by another running game"), std::string::npos) << second.message;
  ASSERT_EQ(write(done[1], &byte, 1), 1);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  for (int fd : {ready[0], ready[1], done[0], done[1]}) close(fd);
  EXPECT_EQ(OpenOk()->GetString("gold"), "2");
}

// The save folder the store makes and the files it writes are the owner's
// alone, whatever the umask lets through; a save that others could read is
// made owner-only when it opens. A folder that was there keeps its mode.
TEST_F(EncryptedStoreTest, SaveFolderAndFilesAreOwnerOnly) {
  auto mode = [](const fs::path& path) {
    struct stat info;
    EXPECT_EQ(lstat(path.c_str(), &info), 0) << path;
    return info.st_mode & 0777;
  };
  const mode_t umaskWas = umask(022);
  options_.folder = (folder_ / "data" / "game").string();
  {
    auto store = OpenOk();
    ASSERT_TRUE(store);
    store->SetString("gold", "1");
    ASSERT_TRUE(store->Flush());
    EXPECT_EQ(mode(folder_ / "data" / "game"), 0700u);
    EXPECT_EQ(mode(folder_ / "data"), 0755u);
    for (const char* file : {"save.db", "save.db-wal", "save.key"}) {
      EXPECT_EQ(mode(folder_ / "data" / "game" / file), 0600u) << file;
    }
  }
  const fs::path save = folder_ / "data" / "game" / "save.db";
  chmod(save.c_str(), 0644);
  chmod((folder_ / "data" / "game").c_str(), 0755);
  {
    log::Capture capture;
    auto store = OpenOk();
    ASSERT_TRUE(store);
    EXPECT_TRUE(capture.Contains("could be read by other users; it is owner-only now"));
    store->SetString("gold", "2");
    ASSERT_TRUE(store->Flush());
    EXPECT_EQ(mode(save), 0600u);
    EXPECT_EQ(mode(save.string() + "-wal"), 0600u);
    EXPECT_EQ(mode(folder_ / "data" / "game"), 0755u);
  }
  umask(umaskWas);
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
    // In a sanitizer build the preloaded library comes before the address
    // sanitizer's runtime, which it would refuse; that order is the point here.
    const char* asan = std::getenv("ASAN_OPTIONS");
    std::string asanOptions = asan != nullptr && asan[0] != '\0' ? std::string(asan) + ":" : "";
    asanOptions += "verify_asan_link_order=0";
    setenv("ASAN_OPTIONS", asanOptions.c_str(), 1);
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
  const std::string keptName = DataFolderName();
  SetDataFolderName("somegame");  // the program names its folder
  for (const Case& c : {Case{"/data", "/home/p", "/data/somegame"},
                        Case{"relative", "/home/p", "/home/p/.local/share/somegame"},
                        Case{nullptr, "/home/p", "/home/p/.local/share/somegame"},
                        Case{nullptr, nullptr, "save"}}) {
    c.xdg ? setenv("XDG_DATA_HOME", c.xdg, 1) : unsetenv("XDG_DATA_HOME");
    c.home ? setenv("HOME", c.home, 1) : unsetenv("HOME");
    EXPECT_EQ(DefaultSaveFolder(), c.expected);
  }
  oldXdg ? setenv("XDG_DATA_HOME", keptXdg.c_str(), 1) : unsetenv("XDG_DATA_HOME");
  oldHome ? setenv("HOME", keptHome.c_str(), 1) : unsetenv("HOME");
  SetDataFolderName(keptName);
}

}  // namespace
}  // namespace engine
