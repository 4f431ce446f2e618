#pragma once
// The save file: an encrypted key-value store (SQLCipher) held in memory.
//
//   StoreOptions options;
//   options.folder = DefaultSaveFolder();   // or the save-folder setting
//   EncryptedStore::OpenResult opened = EncryptedStore::Open(options);
//   if (opened.status != StoreStatus::Ok) { /* tell the player, maybe SetAsideAndStartFresh */ }
//   opened.store->SetString("gold", "1000.2");
//   opened.store->Flush();
//
// Reads come from memory. `Flush` writes every value changed since the last
// flush in one transaction; a crash of the process at any moment leaves the
// file as of the last completed flush. `Checkpoint` folds the write-ahead log
// into the file; call it where a pause does not show (scene loads, quit).
//
// Only the frame thread may use a store; it has no locks.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// A raw 256-bit key.
using StoreKey = std::array<std::uint8_t, 32>;

// Parses a key written as 64 hex digits (as a setting holds it); nullopt when
// the text is anything else.
std::optional<StoreKey> ParseStoreKey(std::string_view hex);

// The default save folder: the program's data folder (data_folder.h):
// $XDG_DATA_HOME/<name> when that variable holds an absolute path, else
// $HOME/.local/share/<name>, else "save".
std::string DefaultSaveFolder();

struct StoreOptions {
  // Created owner-only (0700) when missing; the store's files in it are
  // owner-only (0600), a save found readable by others is made so.
  std::string folder;
  std::string fileName = "save.db";
  // A key from a setting. Without one, the key lives in `keyFileName` beside
  // the save, created with owner-only permissions on the first run.
  std::optional<StoreKey> key;
  std::string keyFileName = "save.key";
};

enum class StoreStatus {
  Ok,
  // The save exists but its key file is damaged (not a key's length).
  KeyUnavailable,
  // The save exists but no key file lies beside it (and no key setting was
  // given): the save itself may be sound, so nothing may replace it.
  KeyMissing,
  // The key file is there but cannot be read (permissions, not a file):
  // nothing is wrong with the save, so nothing may replace it.
  KeyUnreadable,
  // The save does not open with the key, or its content is damaged.
  WrongKeyOrCorrupt,
  // The loaded SQLite library has no encryption (plain libsqlite3 won the
  // symbol race); no save was written.
  NoCipher,
  // Another running game (or another store in this one) holds the save.
  InUse,
  // Beside a save that reads whole on its own lies a log (save.db-wal) that
  // another save wrote: it does not decrypt with this save's key. Neither is
  // changed; SetStrayAsideAndOpen moves the log aside.
  StrayLog,
  // Beside the save lies a rollback journal (save.db-journal), which the
  // store never writes: SQLite would play it into the save. Neither is
  // changed; SetStrayAsideAndOpen moves it aside.
  StrayJournal,
  // The folder, key file or save file could not be created or read.
  IoError,
};

const char* ToString(StoreStatus status);

// What the save's write-ahead log holds, read as SQLite reads it.
struct LogScan {
  std::uint64_t size = 0;    // bytes in the file
  std::uint64_t intact = 0;  // bytes up to the end of its last intact flush
  // Bytes after `intact` that are not frames left over from before the log
  // restarted: a flush cut short by a crash, or damage (SQLite drops them).
  bool damaged = false;
};
LogScan ScanLog(const std::string& logPath);

class EncryptedStore {
 public:
  struct OpenResult {
    StoreStatus status = StoreStatus::IoError;
    // What went wrong, for the log and for support; never holds the key.
    std::string message;
    // Set only when status is Ok.
    std::unique_ptr<EncryptedStore> store;
  };

  // Opens the save in `options.folder`, creating it (and its key file) when
  // absent, and loads every value into memory. An existing save that does not
  // open is left untouched and reported.
  static OpenResult Open(const StoreOptions& options);

  // For a save that Open refused: renames the save (and the key file it was
  // written with, when it came from the key file) aside with a UTC timestamp
  // suffix, then opens a fresh empty store. Call it only once the player has
  // been told. `movedTo`, when given, receives the new path of the save.
  static OpenResult SetAsideAndStartFresh(const StoreOptions& options, std::string* movedTo = nullptr);

  // For a save Open refused with StrayLog or StrayJournal: renames that file
  // aside (with a UTC timestamp suffix, nothing deleted), then opens the save.
  // `movedTo`, when given, receives the file's new path.
  static OpenResult SetStrayAsideAndOpen(const StoreOptions& options, std::string* movedTo = nullptr);

  // Benchmarks only: the same store on an unencrypted file (SQLCipher given no
  // key behaves as plain SQLite), to measure what encryption costs. Never for saves.
  static OpenResult OpenUnencryptedForBenchmark(const std::string& path);

  ~EncryptedStore();
  EncryptedStore(const EncryptedStore&) = delete;
  EncryptedStore& operator=(const EncryptedStore&) = delete;

  // Typed reads. An absent key, or one stored with another kind, yields `fallback`.
  std::string GetString(const std::string& key, std::string_view fallback = "") const;
  int GetInt(const std::string& key, int fallback = 0) const;
  bool GetBool(const std::string& key, bool fallback = false) const;

  // Typed writes, to memory only; a write replaces the key's kind.
  void SetString(const std::string& key, std::string_view value);
  void SetInt(const std::string& key, int value);
  void SetBool(const std::string& key, bool value);

  bool HasKey(const std::string& key) const;
  // Every key held, in order.
  std::vector<std::string> Keys() const;
  void DeleteKey(const std::string& key);

  // Writes every change since the last flush in one transaction. On failure
  // (logged) the file keeps the last flush and the changes stay pending.
  bool Flush();
  // Moves the write-ahead log into the save file and empties it. Returns success.
  bool Checkpoint();
  // Checkpoints and closes the file. Unflushed changes are dropped, as in a
  // crash. Further writes stay in memory; Flush then fails.
  void Close();

  // Count of changed keys waiting for the next flush.
  std::size_t PendingCount() const { return dirty_.size(); }
  // Drops every change since the last flush: each changed key reads again
  // what the file holds. False (nothing dropped) after Close or when the file
  // cannot be read.
  bool DiscardPending();

 private:
  using Value = std::variant<std::string, int, bool>;

  EncryptedStore() = default;
  static OpenResult OpenFile(const std::string& path, const StoreKey* key);
  void Set(const std::string& key, Value value);

  sqlite3* db_ = nullptr;
  sqlite3_stmt* insert_ = nullptr;
  sqlite3_stmt* erase_ = nullptr;
  std::unordered_map<std::string, Value> values_;
  // Keys changed (or deleted) since the last flush.
  std::unordered_set<std::string> dirty_;
};

}  // namespace engine
