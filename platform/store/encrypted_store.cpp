#include "platform/store/encrypted_store.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <sqlcipher/sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <vector>

#include "platform/runtime/data_folder.h"
#include "platform/runtime/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSchema =
    "CREATE TABLE kv ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " kind TEXT NOT NULL CHECK (kind IN ('text', 'int', 'bool')),"
    " value NOT NULL"
    ") WITHOUT ROWID";
// A changed key is deleted, then inserted. INSERT OR REPLACE (there is no
// UPSERT in SQLite 3.15) and UPDATE each open a statement journal, whose pages
// SQLCipher encrypts one by one: that doubled the cost of a flush.
constexpr const char* kInsert = "INSERT INTO kv (key, kind, value) VALUES (?1, ?2, ?3)";
constexpr const char* kErase = "DELETE FROM kv WHERE key = ?1";
constexpr const char* kLoad = "SELECT key, kind, value FROM kv";
// Automatic checkpoints only as a backstop for a long stay in one scene
// (about 8 MB of log); Checkpoint() at scene loads and quit does the work.
constexpr const char* kWalAutoCheckpointPages = "8192";

struct Failure {
  StoreStatus status;
  std::string message;
  // SQLite could not read a page (it does not decrypt, or it is malformed),
  // as opposed to a row the store itself refuses.
  bool unreadablePage = false;
};

EncryptedStore::OpenResult Fail(StoreStatus status, std::string message) {
  log::Warning("save store: " + std::string(ToString(status)) + ": " + message);
  return {status, std::move(message), nullptr};
}

// Maps an SQLite error met while opening to what the title can tell the player.
Failure FromSqlite(sqlite3* db, int rc, const char* doing) {
  std::string message = std::string(doing) + ": " + (db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
  switch (rc & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
      return {StoreStatus::WrongKeyOrCorrupt, message, true};
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return {StoreStatus::InUse, message + " (the save is in use by another running game)"};
    default:
      return {StoreStatus::IoError, message};
  }
}

// Writes every byte, retrying short writes.
bool WriteAll(int fd, const void* data, std::size_t size) {
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  while (size > 0) {
    ssize_t written = ::write(fd, bytes, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

// Makes a rename or a new file in `folder` survive a power cut.
void SyncFolder(const std::string& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

enum class KeyFile { Ok, Missing, Damaged, Unreadable };

KeyFile ReadKeyFile(const std::string& path, StoreKey& key) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return errno == ENOENT ? KeyFile::Missing : KeyFile::Unreadable;
  struct stat info;
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && (info.st_mode & 044) != 0) {
    char mode[8];
    std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(info.st_mode & 07777));
    log::Warning("save store: the key file " + path + " can be read by other users (mode " + mode +
                 "); it should be owner-only (chmod 600)");
  }
  std::uint8_t buffer[sizeof(StoreKey) + 1];
  std::size_t size = 0;
  while (size < sizeof(buffer)) {
    ssize_t got = ::read(fd, buffer + size, sizeof(buffer) - size);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      int saved = errno;
      ::close(fd);
      errno = saved;
      return KeyFile::Unreadable;
    }
    if (got == 0) break;
    size += static_cast<std::size_t>(got);
  }
  ::close(fd);
  KeyFile result = KeyFile::Damaged;
  if (size == key.size()) {
    std::memcpy(key.data(), buffer, key.size());
    result = KeyFile::Ok;
  }
  explicit_bzero(buffer, sizeof(buffer));
  return result;
}

// A new random key in a new owner-only file; fails rather than replace one.
bool CreateKeyFile(const std::string& path, const std::string& folder, StoreKey& key) {
  if (::getrandom(key.data(), key.size(), 0) != static_cast<ssize_t>(key.size())) return false;
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return false;
  bool ok = WriteAll(fd, key.data(), key.size()) && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  if (!ok) {
    int saved = errno;
    ::unlink(path.c_str());
    errno = saved;
    return false;
  }
  SyncFolder(folder);
  return true;
}

bool Exists(const std::string& path) {
  struct stat info;
  return ::lstat(path.c_str(), &info) == 0;
}

// The save folder, made owner-only when the store creates it (its parents
// get the ordinary permissions). A folder that is there is left as it is.
bool MakeFolder(const std::string& folder, std::error_code& error) {
  if (fs::is_directory(folder, error)) return true;
  error.clear();  // a folder not there yet is what this is for
  const fs::path parent = fs::path(folder).parent_path();
  if (!parent.empty()) fs::create_directories(parent, error);
  if (error) return false;
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
    error = std::error_code(errno, std::generic_category());
    return false;
  }
  return fs::is_directory(folder, error);
}

// Makes one of the store's files owner-only when others could read it.
void MakeOwnerOnly(const std::string& path) {
  struct stat info;
  if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || (info.st_mode & 077) == 0) return;
  if (::chmod(path.c_str(), 0600) == 0) {
    log::Warning("save store: " + path + " could be read by other users; it is owner-only now");
  }
}

// A rollback journal beside the save: the store never writes one (the save
// runs on its log), and SQLite would play it into the save at the first read.
// An empty one is nothing to play.
bool HasStrayJournal(const std::string& path) {
  struct stat info;
  return ::lstat((path + "-journal").c_str(), &info) == 0 && (!S_ISREG(info.st_mode) || info.st_size > 0);
}

// True when the loaded library is SQLCipher: plain SQLite answers nothing.
bool HasCipher(sqlite3* db) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, "PRAGMA cipher_version", -1, &statement, nullptr) != SQLITE_OK) return false;
  bool has = sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_text(statement, 0) != nullptr &&
             sqlite3_column_text(statement, 0)[0] != '\0';
  sqlite3_finalize(statement);
  return has;
}

// Gives the connection the raw key (no passphrase derivation).
int ApplyKey(sqlite3* db, const StoreKey& key) {
  static constexpr char kHex[] = "0123456789abcdef";
  char sql[] = "PRAGMA key = \"x'0000000000000000000000000000000000000000000000000000000000000000'\"";
  char* digits = std::strchr(sql, '\'') + 1;
  for (std::size_t i = 0; i < key.size(); ++i) {
    digits[2 * i] = kHex[key[i] >> 4];
    digits[2 * i + 1] = kHex[key[i] & 0xf];
  }
  int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
  explicit_bzero(sql, sizeof(sql));
  return rc;
}

// Runs a statement that returns one text row (journal_mode) and gives it back.
int QueryText(sqlite3* db, const char* sql, std::string& out) {
  sqlite3_stmt* statement = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
  if (rc != SQLITE_OK) return rc;
  rc = sqlite3_step(statement);
  if (rc == SQLITE_ROW) {
    const unsigned char* text = sqlite3_column_text(statement, 0);
    out = text != nullptr ? reinterpret_cast<const char*>(text) : "";
    rc = SQLITE_OK;
  } else if (rc == SQLITE_DONE) {
    rc = SQLITE_OK;
  }
  sqlite3_finalize(statement);
  return rc;
}

std::string UtcStamp() {
  std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof(text), "%Y%m%d-%H%M%S", &utc);
  return text;
}

// Moves `path` (with its -wal and -shm companions) to `target`. Returns false
// only when the main file existed and could not be moved.
bool MoveAside(const std::string& path, const std::string& target) {
  if (!Exists(path)) return true;
  if (::rename(path.c_str(), target.c_str()) != 0) return false;
  for (const char* companion : {"-wal", "-shm", "-journal"}) {
    std::string from = path + companion;
    if (Exists(from)) ::rename(from.c_str(), (target + companion).c_str());
  }
  return true;
}

// Reads every row into `values`; a value that does not match its kind is damage.
Failure LoadRows(sqlite3* db, std::unordered_map<std::string, std::variant<std::string, int, bool>>& values) {
  values.clear();
  sqlite3_stmt* load = nullptr;
  int rc = sqlite3_prepare_v2(db, kLoad, -1, &load, nullptr);
  // A database without the table is not a save.
  if (rc == SQLITE_ERROR) return {StoreStatus::WrongKeyOrCorrupt, std::string("no table of values: ") + sqlite3_errmsg(db)};
  if (rc != SQLITE_OK) return FromSqlite(db, rc, "cannot read the table");
  bool rowsOk = true;
  while (rowsOk && (rc = sqlite3_step(load)) == SQLITE_ROW) {
    const char* name = reinterpret_cast<const char*>(sqlite3_column_text(load, 0));
    const char* kindText = reinterpret_cast<const char*>(sqlite3_column_text(load, 1));
    std::string_view kind = name != nullptr && kindText != nullptr ? kindText : "";
    int type = sqlite3_column_type(load, 2);
    sqlite3_int64 number = sqlite3_column_int64(load, 2);
    if (kind == "text" && type == SQLITE_TEXT) {
      const char* text = reinterpret_cast<const char*>(sqlite3_column_text(load, 2));
      values.emplace(name, std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(load, 2))));
    } else if (kind == "int" && type == SQLITE_INTEGER && number >= INT_MIN && number <= INT_MAX) {
      values.emplace(name, static_cast<int>(number));
    } else if (kind == "bool" && type == SQLITE_INTEGER && (number == 0 || number == 1)) {
      values.emplace(name, number == 1);
    } else {
      rowsOk = false;
    }
  }
  sqlite3_finalize(load);
  if (!rowsOk) return {StoreStatus::WrongKeyOrCorrupt, "a stored value does not match its kind"};
  if (rc != SQLITE_DONE) return FromSqlite(db, rc, "cannot read the values");
  return {StoreStatus::Ok, ""};
}

std::uint32_t BigEndian32(const std::uint8_t* bytes) {
  return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
}

// The log's running checksum (two 32-bit sums over pairs of words, read big-
// or little-endian as the log's magic number says), continued over `bytes`.
void LogChecksum(const std::uint8_t* bytes, std::size_t size, bool bigEndian, std::uint32_t sum[2]) {
  for (std::size_t i = 0; i + 8 <= size; i += 8) {
    std::uint32_t x0 = bigEndian ? BigEndian32(bytes + i) : std::uint32_t{bytes[i]} | std::uint32_t{bytes[i + 1]} << 8 |
                                                                std::uint32_t{bytes[i + 2]} << 16 | std::uint32_t{bytes[i + 3]} << 24;
    std::uint32_t x1 = bigEndian ? BigEndian32(bytes + i + 4)
                                 : std::uint32_t{bytes[i + 4]} | std::uint32_t{bytes[i + 5]} << 8 |
                                       std::uint32_t{bytes[i + 6]} << 16 | std::uint32_t{bytes[i + 7]} << 24;
    sum[0] += x0 + sum[1];
    sum[1] += x1 + sum[0];
  }
}

}  // namespace

// Walks the log as SQLite does when it opens it: frames count while their
// salts and running checksums hold, up to the last one that ends a flush.
// Frames left over from before the log restarted (older salts) are expected;
// anything else after the last intact flush is a flush cut short or damage.
LogScan ScanLog(const std::string& logPath) {
  LogScan scan;
  int fd = ::open(logPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return scan;
  struct stat info;
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return scan;
  }
  scan.size = static_cast<std::uint64_t>(info.st_size);
  auto readAt = [&](std::uint8_t* into, std::size_t size, std::uint64_t at) {
    std::size_t got = 0;
    while (got < size) {
      ssize_t n = ::pread(fd, into + got, size - got, static_cast<off_t>(at + got));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;
      got += static_cast<std::size_t>(n);
    }
    return true;
  };
  constexpr std::size_t kHeader = 32, kFrameHeader = 24;
  std::uint8_t header[kHeader];
  if (scan.size == 0 || !readAt(header, kHeader, 0)) {
    scan.damaged = scan.size != 0;
    ::close(fd);
    return scan;
  }
  const std::uint32_t magic = BigEndian32(header);
  const std::uint32_t pageSize = BigEndian32(header + 8);
  const bool bigEndian = (magic & 1) != 0;
  std::uint32_t sum[2] = {0, 0};
  LogChecksum(header, 24, bigEndian, sum);
  if ((magic & ~1u) != 0x377f0682u || pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0 ||
      sum[0] != BigEndian32(header + 24) || sum[1] != BigEndian32(header + 28)) {
    scan.damaged = true;  // a log SQLite ignores whole
    ::close(fd);
    return scan;
  }
  scan.intact = kHeader;
  std::vector<std::uint8_t> frame(kFrameHeader + pageSize);
  for (std::uint64_t at = kHeader;; at += frame.size()) {
    if (at == scan.size) break;
    if (at + frame.size() > scan.size || !readAt(frame.data(), frame.size(), at)) {
      scan.damaged = true;  // a frame cut short
      break;
    }
    if (std::memcmp(frame.data() + 8, header + 16, 8) != 0) break;  // left over from before a restart
    LogChecksum(frame.data(), 8, bigEndian, sum);
    LogChecksum(frame.data() + kFrameHeader, pageSize, bigEndian, sum);
    if (BigEndian32(frame.data()) == 0 || sum[0] != BigEndian32(frame.data() + 16) ||
        sum[1] != BigEndian32(frame.data() + 20)) {
      scan.damaged = true;
      break;
    }
    if (BigEndian32(frame.data() + 4) != 0) scan.intact = at + frame.size();  // the frame that ends a flush
  }
  ::close(fd);
  return scan;
}

namespace {

// Reads a save that has a log beside it (header, key, every row, the log's
// flushes too) through a read-only connection, which can never fold the log
// into the file: the last connection to close a save folds the log, even when
// the save did not open. Only a save that passes is opened for writing.
Failure CheckReadOnly(const std::string& path, const StoreKey* key) {
  const std::string logPath = path + "-wal", shm = path + "-shm";
  const bool hadShm = Exists(shm);
  // SQLite drops what follows a damaged frame without a word; say it.
  LogScan scan = ScanLog(logPath);
  if (scan.damaged) {
    log::Warning("save store: the log " + logPath + " holds " + std::to_string(scan.size - scan.intact) +
                 " bytes after its last intact flush (a flush cut short, or damage); they are dropped");
  }
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
  Failure result{StoreStatus::Ok, ""};
  if (rc != SQLITE_OK) {
    result = FromSqlite(db, rc, ("cannot open " + path).c_str());
  } else if (!HasCipher(db)) {
    result = {StoreStatus::NoCipher, "PRAGMA cipher_version answered nothing (plain SQLite is loaded); " + path + " not read"};
  } else if (key != nullptr && (rc = ApplyKey(db, *key)) != SQLITE_OK) {
    result = FromSqlite(db, rc, "cannot set the key");
  } else if ((rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr)) != SQLITE_OK) {
    // A wrong key or a damaged first page shows here.
    result = FromSqlite(db, rc, "cannot read the save");
  } else {
    std::unordered_map<std::string, std::variant<std::string, int, bool>> values;
    result = LoadRows(db, values);
  }
  sqlite3_close(db);
  // The log's index that a shared reader makes (the game itself, exclusive,
  // keeps it in memory) is not left behind.
  if (!hadShm) ::unlink(shm.c_str());
  return result;
}

// Whether the save reads whole without its log: a copy of the file alone, in
// a private folder of its own, is opened and read (the save and its log are
// never opened for writing).
bool ReadsWithoutItsLog(const std::string& path, const StoreKey* key) {
  std::string pattern = (fs::temp_directory_path() / "store_check_XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) return false;
  const std::string copy = pattern + "/save.db";
  std::error_code error;
  fs::copy_file(path, copy, error);
  bool whole = false;
  sqlite3* db = nullptr;
  if (!error && sqlite3_open_v2(copy.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) == SQLITE_OK &&
      HasCipher(db) && (key == nullptr || ApplyKey(db, *key) == SQLITE_OK) &&
      sqlite3_exec(db, "PRAGMA locking_mode = EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK &&
      sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) == SQLITE_OK) {
    std::unordered_map<std::string, std::variant<std::string, int, bool>> values;
    whole = LoadRows(db, values).status == StoreStatus::Ok;
  }
  sqlite3_close(db);
  fs::remove_all(pattern, error);
  return whole;
}

}  // namespace

std::optional<StoreKey> ParseStoreKey(std::string_view hex) {
  if (hex.size() != 2 * sizeof(StoreKey)) return std::nullopt;
  auto nibble = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  StoreKey key{};
  for (std::size_t i = 0; i < key.size(); ++i) {
    int high = nibble(hex[2 * i]);
    int low = nibble(hex[2 * i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    key[i] = static_cast<std::uint8_t>(high << 4 | low);
  }
  return key;
}

std::string DefaultSaveFolder() { return DataFolder(); }

const char* ToString(StoreStatus status) {
  switch (status) {
    case StoreStatus::Ok: return "ok";
    case StoreStatus::KeyUnavailable: return "key unavailable";
    case StoreStatus::KeyMissing: return "key file missing";
    case StoreStatus::KeyUnreadable: return "key file unreadable";
    case StoreStatus::WrongKeyOrCorrupt: return "wrong key or corrupt save";
    case StoreStatus::NoCipher: return "no encryption in the SQLite library";
    case StoreStatus::InUse: return "in use by another running game";
    case StoreStatus::StrayLog: return "a log of another save beside it";
    case StoreStatus::StrayJournal: return "a stray journal beside it";
    case StoreStatus::IoError: return "i/o error";
  }
  return "?";
}

EncryptedStore::OpenResult EncryptedStore::Open(const StoreOptions& options) {
  if (options.folder.empty()) return Fail(StoreStatus::IoError, "no save folder given");
  std::error_code error;
  if (!MakeFolder(options.folder, error)) return Fail(StoreStatus::IoError, "cannot create the save folder " + options.folder + ": " + error.message());

  const std::string path = options.folder + "/" + options.fileName;
  const std::string keyPath = options.folder + "/" + options.keyFileName;
  struct stat saveInfo;
  const bool saveExists = ::lstat(path.c_str(), &saveInfo) == 0;
  // A new save is never empty (see below), and SQLite would take an empty file
  // for a new database and start over on top of it.
  if (saveExists && saveInfo.st_size == 0) return Fail(StoreStatus::WrongKeyOrCorrupt, "the save " + path + " is empty");

  StoreKey key{};
  if (options.key) {
    key = *options.key;
  } else {
    KeyFile found = ReadKeyFile(keyPath, key);
    // Never replaced: with a save beside it, it may be the only way into it.
    if (found == KeyFile::Unreadable) {
      return Fail(StoreStatus::KeyUnreadable, "cannot read the key file " + keyPath + ": " + std::strerror(errno));
    }
    if (found == KeyFile::Missing && saveExists) {
      return Fail(StoreStatus::KeyMissing, "the key file " + keyPath + " is missing beside the save " + path);
    }
    if (found == KeyFile::Damaged && saveExists) {
      return Fail(StoreStatus::KeyUnavailable, "the key file " + keyPath + " is damaged");
    }
    // No save yet: a damaged key file is what a first run stopped mid-write leaves.
    if (found == KeyFile::Damaged) ::unlink(keyPath.c_str());
    if (found != KeyFile::Ok && !CreateKeyFile(keyPath, options.folder, key)) {
      return Fail(StoreStatus::IoError, "cannot create the key file " + keyPath + ": " + std::strerror(errno));
    }
  }

  if (saveExists && HasStrayJournal(path)) {
    explicit_bzero(key.data(), key.size());
    return Fail(StoreStatus::StrayJournal, "a rollback journal " + path + "-journal lies beside the save; the store "
                                           "never writes one, and it was not played into the save");
  }

  if (!saveExists) {
    // Built under another name and renamed into place, so that a crash during
    // the first run never leaves an empty or half-made file under the save's name.
    const std::string fresh = path + ".new";
    for (const std::string& stale :
         {fresh, fresh + "-wal", fresh + "-shm", fresh + "-journal", path + "-wal", path + "-shm", path + "-journal"}) {
      ::unlink(stale.c_str());
    }
    // Owner-only from the start; SQLite gives its log the file's permissions.
    const int empty = ::open(fresh.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (empty < 0 || ::close(empty) != 0) {
      explicit_bzero(key.data(), key.size());
      return Fail(StoreStatus::IoError, "cannot create the save " + fresh + ": " + std::strerror(errno));
    }
    OpenResult made = OpenFile(fresh, &key);
    if (made.status != StoreStatus::Ok) {
      explicit_bzero(key.data(), key.size());
      ::unlink(fresh.c_str());
      return made;
    }
    made.store->Close();
    if (::rename(fresh.c_str(), path.c_str()) != 0) {
      explicit_bzero(key.data(), key.size());
      return Fail(StoreStatus::IoError, "cannot create the save " + path + ": " + std::strerror(errno));
    }
    SyncFolder(options.folder);
  }

  OpenResult opened = OpenFile(path, &key);
  explicit_bzero(key.data(), key.size());
  if (opened.status == StoreStatus::Ok) {
    MakeOwnerOnly(path);
    MakeOwnerOnly(path + "-wal");
  }
  return opened;
}

EncryptedStore::OpenResult EncryptedStore::SetStrayAsideAndOpen(const StoreOptions& options, std::string* movedTo) {
  const std::string path = options.folder + "/" + options.fileName;
  OpenResult opened = Open(options);
  // A journal first: the log is judged only once no journal can be played.
  for (int round = 0; round < 2; ++round) {
    const char* companion = opened.status == StoreStatus::StrayJournal ? "-journal"
                            : opened.status == StoreStatus::StrayLog   ? "-wal"
                                                                       : nullptr;
    if (companion == nullptr) return opened;
    const std::string stray = path + companion;
    std::string target = stray + ".stray-" + UtcStamp();
    for (int n = 2; Exists(target); ++n) target = stray + ".stray-" + UtcStamp() + "-" + std::to_string(n);
    if (::rename(stray.c_str(), target.c_str()) != 0) {
      return Fail(StoreStatus::IoError, "cannot move " + stray + " aside: " + std::strerror(errno));
    }
    SyncFolder(options.folder);
    log::Warning("save store: " + stray + " was moved to " + target);
    if (movedTo != nullptr) *movedTo = target;
    opened = Open(options);
  }
  return opened;
}

EncryptedStore::OpenResult EncryptedStore::SetAsideAndStartFresh(const StoreOptions& options, std::string* movedTo) {
  const std::string path = options.folder + "/" + options.fileName;
  const std::string keyPath = options.folder + "/" + options.keyFileName;
  std::string suffix = ".bad-" + UtcStamp();
  for (int n = 2; Exists(path + suffix) || Exists(keyPath + suffix); ++n) suffix = ".bad-" + UtcStamp() + "-" + std::to_string(n);

  if (!MoveAside(path, path + suffix)) {
    return Fail(StoreStatus::IoError, "cannot move the save " + path + " aside: " + std::strerror(errno));
  }
  // The save and the key it was written with stay together.
  if (!options.key && Exists(keyPath) && ::rename(keyPath.c_str(), (keyPath + suffix).c_str()) != 0) {
    return Fail(StoreStatus::IoError, "cannot move the key file " + keyPath + " aside: " + std::strerror(errno));
  }
  SyncFolder(options.folder);
  log::Warning("save store: the unreadable save was moved to " + path + suffix + "; starting a new one");
  if (movedTo != nullptr) *movedTo = path + suffix;
  return Open(options);
}

EncryptedStore::OpenResult EncryptedStore::OpenUnencryptedForBenchmark(const std::string& path) {
  return OpenFile(path, nullptr);
}

EncryptedStore::OpenResult EncryptedStore::OpenFile(const std::string& path, const StoreKey* key) {
  // A new save starts as an empty file (made owner-only before SQLite opens it).
  struct stat info;
  const bool existing = ::lstat(path.c_str(), &info) == 0 && info.st_size > 0;
  // Without a log nothing can be folded in, and the rows are read below
  // before the journal is switched: the read-only pass is needed only with one.
  if (existing && Exists(path + "-wal")) {
    Failure checked = CheckReadOnly(path, key);
    // A log whose intact frames do not decrypt, beside a save that reads
    // whole without it, was written by another save.
    if (checked.unreadablePage && ScanLog(path + "-wal").intact > 32 && ReadsWithoutItsLog(path, key)) {
      return Fail(StoreStatus::StrayLog, "the log " + path + "-wal was written by another save (its pages do not "
                                         "decrypt with this save's key); the save reads whole without it");
    }
    if (checked.status != StoreStatus::Ok) return Fail(checked.status, std::move(checked.message));
  }
  // Owns the connection until the store takes it; a failed open writes nothing.
  std::unique_ptr<EncryptedStore> store(new EncryptedStore());
  // No mutexes: one thread uses the connection.
  int rc = sqlite3_open_v2(path.c_str(), &store->db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  sqlite3* db = store->db_;
  auto fail = [&](Failure failure) {
    sqlite3_finalize(store->insert_);
    sqlite3_finalize(store->erase_);
    store->insert_ = store->erase_ = nullptr;
    sqlite3_close(db);
    store->db_ = nullptr;
    return Fail(failure.status, std::move(failure.message));
  };
  if (rc != SQLITE_OK) return fail(FromSqlite(db, rc, ("cannot open " + path).c_str()));
  // Checked before anything is written: with plain SQLite loaded, PRAGMA key
  // is silently ignored and the save would be written in the clear.
  if (!HasCipher(db)) return fail({StoreStatus::NoCipher, "PRAGMA cipher_version answered nothing (plain SQLite is loaded); " + path + " not written"});
  if (key != nullptr && (rc = ApplyKey(db, *key)) != SQLITE_OK) return fail(FromSqlite(db, rc, "cannot set the key"));

  // One connection for the whole run: hold the file exclusively, which also
  // keeps the log's index in memory (no -shm file).
  if ((rc = sqlite3_exec(db, "PRAGMA locking_mode = EXCLUSIVE", nullptr, nullptr, nullptr)) != SQLITE_OK) {
    return fail(FromSqlite(db, rc, "cannot lock the save"));
  }
  // The first read: a wrong key or a damaged first page shows here.
  if ((rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr)) != SQLITE_OK) {
    return fail(FromSqlite(db, rc, "cannot read the save"));
  }
  // Read (again: the check above read through another connection) before the
  // journal is switched, so that a refused save is never changed.
  if (existing) {
    if (Failure loaded = LoadRows(db, store->values_); loaded.status != StoreStatus::Ok) return fail(std::move(loaded));
  }
  std::string mode;
  if ((rc = QueryText(db, "PRAGMA journal_mode = WAL", mode)) != SQLITE_OK) return fail(FromSqlite(db, rc, "cannot set WAL"));
  if (mode != "wal") return fail({StoreStatus::IoError, "the save refused the WAL journal (" + mode + ")"});
  // NORMAL: a commit is in the log (the OS's cache) before Flush returns, so a
  // crash of the game loses nothing; only a power cut may lose the flushes
  // since the last checkpoint, and even then the file stays consistent.
  const std::string settings =
      std::string("PRAGMA synchronous = NORMAL; PRAGMA wal_autocheckpoint = ") + kWalAutoCheckpointPages + ";";
  if ((rc = sqlite3_exec(db, settings.c_str(), nullptr, nullptr, nullptr)) != SQLITE_OK) {
    return fail(FromSqlite(db, rc, "cannot configure the save"));
  }
  if (!existing && (rc = sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr)) != SQLITE_OK) {
    return fail(FromSqlite(db, rc, "cannot create the table"));
  }

  if ((rc = sqlite3_prepare_v2(db, kInsert, -1, &store->insert_, nullptr)) != SQLITE_OK ||
      (rc = sqlite3_prepare_v2(db, kErase, -1, &store->erase_, nullptr)) != SQLITE_OK) {
    return fail(FromSqlite(db, rc, "cannot prepare the writes"));
  }
  return {StoreStatus::Ok, "", std::move(store)};
}

EncryptedStore::~EncryptedStore() { Close(); }

std::string EncryptedStore::GetString(const std::string& key, std::string_view fallback) const {
  auto found = values_.find(key);
  if (found == values_.end()) return std::string(fallback);
  const std::string* text = std::get_if<std::string>(&found->second);
  return text != nullptr ? *text : std::string(fallback);
}

int EncryptedStore::GetInt(const std::string& key, int fallback) const {
  auto found = values_.find(key);
  if (found == values_.end()) return fallback;
  const int* number = std::get_if<int>(&found->second);
  return number != nullptr ? *number : fallback;
}

bool EncryptedStore::GetBool(const std::string& key, bool fallback) const {
  auto found = values_.find(key);
  if (found == values_.end()) return fallback;
  const bool* flag = std::get_if<bool>(&found->second);
  return flag != nullptr ? *flag : fallback;
}

void EncryptedStore::SetString(const std::string& key, std::string_view value) { Set(key, std::string(value)); }
void EncryptedStore::SetInt(const std::string& key, int value) { Set(key, value); }
void EncryptedStore::SetBool(const std::string& key, bool value) { Set(key, value); }

void EncryptedStore::Set(const std::string& key, Value value) {
  auto [slot, added] = values_.try_emplace(key, value);
  // Rewriting a value unchanged (a whole record saved at once) costs no write.
  if (!added) {
    if (slot->second == value) return;
    slot->second = std::move(value);
  }
  dirty_.insert(key);
}

std::vector<std::string> EncryptedStore::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(values_.size());
  for (const auto& [key, value] : values_) keys.push_back(key);
  std::sort(keys.begin(), keys.end());
  return keys;
}

bool EncryptedStore::HasKey(const std::string& key) const { return values_.count(key) != 0; }

void EncryptedStore::DeleteKey(const std::string& key) {
  if (values_.erase(key) != 0) dirty_.insert(key);
}

bool EncryptedStore::Flush() {
  if (dirty_.empty()) return true;
  if (db_ == nullptr) {
    log::Warning("save store: flush after close; changes stay in memory only");
    return false;
  }
  int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  auto run = [](sqlite3_stmt* statement) {
    int result = sqlite3_step(statement);
    sqlite3_reset(statement);
    return result == SQLITE_DONE ? SQLITE_OK : result;
  };
  for (auto key = dirty_.begin(); rc == SQLITE_OK && key != dirty_.end(); ++key) {
    sqlite3_bind_text(erase_, 1, key->data(), static_cast<int>(key->size()), SQLITE_STATIC);
    rc = run(erase_);
    auto found = values_.find(*key);
    if (rc != SQLITE_OK || found == values_.end()) continue;
    sqlite3_bind_text(insert_, 1, key->data(), static_cast<int>(key->size()), SQLITE_STATIC);
    const Value& value = found->second;
    if (const std::string* text = std::get_if<std::string>(&value)) {
      sqlite3_bind_text(insert_, 2, "text", -1, SQLITE_STATIC);
      sqlite3_bind_text(insert_, 3, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
    } else if (const int* number = std::get_if<int>(&value)) {
      sqlite3_bind_text(insert_, 2, "int", -1, SQLITE_STATIC);
      sqlite3_bind_int(insert_, 3, *number);
    } else {
      sqlite3_bind_text(insert_, 2, "bool", -1, SQLITE_STATIC);
      sqlite3_bind_int(insert_, 3, std::get<bool>(value) ? 1 : 0);
    }
    rc = run(insert_);
  }
  if (rc == SQLITE_OK) rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) {
    log::Warning(std::string("save store: flush failed, the save keeps its last flush: ") + sqlite3_errmsg(db_));
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
  }
  dirty_.clear();
  return true;
}

bool EncryptedStore::DiscardPending() {
  if (dirty_.empty()) return true;
  if (db_ == nullptr) return false;
  sqlite3_stmt* read = nullptr;
  if (sqlite3_prepare_v2(db_, "SELECT kind, value FROM kv WHERE key = ?1", -1, &read, nullptr) != SQLITE_OK) {
    log::Warning(std::string("save store: cannot read back the flushed values: ") + sqlite3_errmsg(db_));
    return false;
  }
  std::unordered_map<std::string, std::optional<Value>> flushed;
  bool ok = true;
  for (const std::string& key : dirty_) {
    sqlite3_bind_text(read, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    const int rc = sqlite3_step(read);
    std::optional<Value> value;
    if (rc == SQLITE_ROW) {
      const std::string_view kind = reinterpret_cast<const char*>(sqlite3_column_text(read, 0));
      if (kind == "text") {
        value = std::string(reinterpret_cast<const char*>(sqlite3_column_text(read, 1)),
                            static_cast<std::size_t>(sqlite3_column_bytes(read, 1)));
      } else if (kind == "int") {
        value = sqlite3_column_int(read, 1);
      } else {
        value = sqlite3_column_int(read, 1) == 1;
      }
    } else if (rc != SQLITE_DONE) {
      ok = false;
    }
    sqlite3_reset(read);
    flushed.emplace(key, std::move(value));
  }
  sqlite3_finalize(read);
  if (!ok) {
    log::Warning(std::string("save store: cannot read back the flushed values: ") + sqlite3_errmsg(db_));
    return false;
  }
  for (auto& [key, value] : flushed) {
    if (value) {
      values_[key] = std::move(*value);
    } else {
      values_.erase(key);
    }
  }
  dirty_.clear();
  return true;
}

bool EncryptedStore::Checkpoint() {
  if (db_ == nullptr) return false;
  int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
  if (rc != SQLITE_OK) log::Warning(std::string("save store: checkpoint failed: ") + sqlite3_errmsg(db_));
  return rc == SQLITE_OK;
}

void EncryptedStore::Close() {
  if (db_ == nullptr) return;
  Checkpoint();
  sqlite3_finalize(insert_);
  sqlite3_finalize(erase_);
  insert_ = erase_ = nullptr;
  sqlite3_close(db_);
  db_ = nullptr;
}

}  // namespace engine
