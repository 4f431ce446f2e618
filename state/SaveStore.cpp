/*
 * Keeps the one open store in a slot shared by every SaveStore call, and guards access to it. Open
 * or one of the two recovery opens fills the slot, and each attempt leaves its status and message
 * there for the title scene. Reads go to the store, or give the fallback when there is none, while
 * writes and flushes first ask RefuseWrite. A hold refuses writes without closing the store, so
 * reads go on under it. Close empties the slot, after which Open can fill it again.
 */
#include "state/SaveStore.h"

#include "platform/runtime/log.h"

namespace game {

namespace {

struct Slot {
  engine::StoreOptions options;
  bool configured = false;
  // Open fills these before it tries, so both recovery opens work on the file that just failed;
  // they have to follow an Open.
  engine::StoreOptions lastOptions;  // of the last open
  std::unique_ptr<engine::EncryptedStore> store;
  engine::StoreStatus lastStatus = engine::StoreStatus::IoError;
  std::string lastMessage = "not opened";
  // Why writes are held (a scene that failed to build); empty when they are not.
  std::string held;
  bool heldTold = false;  // the first refused write of a hold is logged
  // True from a failed flush until one succeeds or Close runs. It limits the callback to one call
  // per stretch: fail, fail, success, fail calls it twice.
  bool flushFailing = false;
  std::function<void()> onFlushFailed;
};

// A local static is built at the first call, so the slot is ready even for code that runs during
// static initialization.
Slot& slot() {
  static Slot s;
  return s;
}

// Returns true when the caller must leave the store alone. A false result also promises that the
// store exists, which is why the setters and Flush use the pointer without a check of their own.
// Under a hold only the first refusal is logged; with no store each one is.
bool RefuseWrite(std::string_view what, std::string_view key) {
  Slot& s = slot();
  if (s.store && !s.held.empty()) {
    if (!s.heldTold) engine::log::Warning("SaveStore: " + std::string(what) + " refused (and every one after it): " + s.held);
    s.heldTold = true;
    return true;
  }
  if (s.store) return false;
  std::string line = "SaveStore: ";
  line += what;
  if (!key.empty()) {
    line += " of \"";
    line += key;
    line += "\"";
  }
  line += " refused, the save is not loaded";
  engine::log::Warning(line);
  return true;
}

}  // namespace

void SaveStore::Configure(engine::StoreOptions options) {
  slot().options = std::move(options);
  slot().configured = true;
}

const engine::StoreOptions* SaveStore::Configured() { return slot().configured ? &slot().options : nullptr; }

bool SaveStore::Open(const engine::StoreOptions& options) {
  Slot& s = slot();
  if (s.store) return true;
  s.lastOptions = options;
  engine::EncryptedStore::OpenResult opened = engine::EncryptedStore::Open(options);
  s.lastStatus = opened.status;
  s.lastMessage = opened.message;
  if (opened.status != engine::StoreStatus::Ok || !opened.store) {
    engine::log::Error(std::string("SaveStore: the save did not open (") + engine::ToString(opened.status) +
                       "): " + opened.message);
    return false;
  }
  s.store = std::move(opened.store);
  return true;
}

bool SaveStore::SetAsideAndStartFresh(std::string* movedTo) {
  Slot& s = slot();
  // With a store already loaded nothing is moved, and `movedTo` is left as the caller passed it.
  if (s.store) return true;
  engine::EncryptedStore::OpenResult opened = engine::EncryptedStore::SetAsideAndStartFresh(s.lastOptions, movedTo);
  s.lastStatus = opened.status;
  s.lastMessage = opened.message;
  if (opened.status != engine::StoreStatus::Ok || !opened.store) {
    engine::log::Error(std::string("SaveStore: could not start a fresh save (") + engine::ToString(opened.status) +
                       "): " + opened.message);
    return false;
  }
  s.store = std::move(opened.store);
  return true;
}

bool SaveStore::SetStrayAsideAndOpen(std::string* movedTo) {
  Slot& s = slot();
  if (s.store) return true;
  engine::EncryptedStore::OpenResult opened = engine::EncryptedStore::SetStrayAsideAndOpen(s.lastOptions, movedTo);
  s.lastStatus = opened.status;
  s.lastMessage = opened.message;
  if (opened.status != engine::StoreStatus::Ok || !opened.store) {
    engine::log::Error(std::string("SaveStore: the save did not open (") + engine::ToString(opened.status) +
                       "): " + opened.message);
    return false;
  }
  s.store = std::move(opened.store);
  return true;
}

bool SaveStore::IsLoaded() { return slot().store != nullptr; }
engine::StoreStatus SaveStore::LastOpenStatus() { return slot().lastStatus; }
const std::string& SaveStore::LastOpenMessage() { return slot().lastMessage; }

std::string SaveStore::GetString(std::string_view key, std::string_view fallback) {
  // Bound by reference because a unique_ptr cannot be copied. The hold is not looked at here.
  auto& store = slot().store;
  return store ? store->GetString(std::string(key), fallback) : std::string(fallback);
}

void SaveStore::SetString(std::string_view key, std::string_view value) {
  if (RefuseWrite("write", key)) return;
  slot().store->SetString(std::string(key), value);
}

int SaveStore::GetInt(std::string_view key, int fallback) {
  auto& store = slot().store;
  return store ? store->GetInt(std::string(key), fallback) : fallback;
}

void SaveStore::SetInt(std::string_view key, int value) {
  if (RefuseWrite("write", key)) return;
  slot().store->SetInt(std::string(key), value);
}

bool SaveStore::GetBool(std::string_view key, bool fallback) {
  auto& store = slot().store;
  return store ? store->GetBool(std::string(key), fallback) : fallback;
}

void SaveStore::SetBool(std::string_view key, bool value) {
  if (RefuseWrite("write", key)) return;
  slot().store->SetBool(std::string(key), value);
}

bool SaveStore::Flush() {
  // A refused flush returns false but is not a failed one: it neither sets flushFailing nor calls
  // the callback.
  if (RefuseWrite("flush", "")) return false;
  Slot& s = slot();
  const bool flushed = s.store->Flush();
  if (!flushed && !s.flushFailing) {
    // Set before the callback runs, so a flush made from inside it that fails too does not call it
    // again.
    s.flushFailing = true;
    if (s.onFlushFailed) s.onFlushFailed();
  }
  if (flushed) s.flushFailing = false;
  return flushed;
}

void SaveStore::OnFlushFailed(std::function<void()> told) { slot().onFlushFailed = std::move(told); }

bool SaveStore::FlushFailing() { return slot().flushFailing; }

void SaveStore::HoldWrites(std::string_view reason) {
  Slot& s = slot();
  // A non-empty text is itself the mark of a hold, so an empty reason has to be replaced or
  // nothing would be held.
  s.held = reason.empty() ? std::string("writes are held") : std::string(reason);
  s.heldTold = false;
  // Changes already pending were accepted before the hold began; left in place, the first flush
  // after ReleaseWrites would still try to write them.
  if (s.store && s.store->PendingCount() > 0) {
    engine::log::Warning("SaveStore: " + std::to_string(s.store->PendingCount()) +
                         " changes not yet saved are dropped: " + s.held);
    s.store->DiscardPending();
  }
}

void SaveStore::ReleaseWrites() {
  slot().held.clear();
  slot().heldTold = false;
}

bool SaveStore::WritesHeld() { return !slot().held.empty(); }

void SaveStore::Checkpoint() {
  Slot& s = slot();
  if (s.store && IsLoaded()) s.store->Checkpoint();
}

// Also ends a hold and a stretch of failed flushes, so neither carries over to the next open. The
// configured options, the last open's status and the callback stay.
void SaveStore::Close() {
  Slot& s = slot();
  s.held.clear();
  s.flushFailing = false;
  if (s.store) s.store->Close();
  s.store.reset();
}

}  // namespace game
