/*
 * Keeps the process's one encrypted store behind static calls. Whether the store pointer is set
 * decides everything: without it reads return the caller's fallback, while writes and Flush are
 * refused with a warning. Open and SetAsideAndStartFresh set the pointer, Close clears it, and the
 * outcome of the last attempt stays available for an error report.
 */
#include "core/record/SaveStore.h"

#include "platform/device/services.h"
#include "platform/device/settings.h"
#include "platform/runtime/log.h"

namespace game {

namespace {

struct State {
  engine::StoreOptions options;
  bool configured = false;
  // Kept so that SetAsideAndStartFresh works on the same folder and key as the open that failed.
  engine::StoreOptions lastOptions;  // of the last open
  std::unique_ptr<engine::EncryptedStore> store;
  // Starts as a failure, so a query before the first open does not read as Ok.
  engine::StoreStatus lastStatus = engine::StoreStatus::IoError;
  std::string lastMessage = "not opened";
};

State& state() {
  static State s;
  return s;
}

// True means the caller must drop the write. A write to "gold" with no store logs: SaveStore:
// write of "gold" refused, the save is not loaded. Flush passes an empty key, which leaves out the
// "of" part.
bool RefuseWrite(std::string_view what, std::string_view key) {
  if (state().store) return false;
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

// Only stores the options; they take effect at the next Open without arguments, and a store
// already open is left alone.
void SaveStore::Configure(engine::StoreOptions options) {
  state().options = std::move(options);
  state().configured = true;
}

engine::StoreOptions SaveStore::OptionsFrom(const engine::Settings& settings) {
  engine::StoreOptions options;
  options.folder = settings.SaveFolder();
  std::string hex = settings.GetString(engine::Settings::kSaveKey, "");
  if (!hex.empty()) {
    options.key = engine::ParseStoreKey(hex);
    // The key itself never reaches the log.
    if (!options.key) engine::log::Warning("SaveStore: the save.key setting is not 64 hex digits; using the key file");
  }
  return options;
}

bool SaveStore::Open() {
  State& s = state();
  // Unless a caller configured the store, the settings say where the save
  // lives (the save folder setting or flag, else the user's data folder).
  if (!s.configured) return Open(OptionsFrom(*engine::Services::Get().settings));
  return Open(s.options);
}

bool SaveStore::Open(const engine::StoreOptions& options) {
  State& s = state();
  // An open store wins: the new options are ignored and lastOptions keeps its value.
  if (s.store) return true;
  s.lastOptions = options;
  engine::EncryptedStore::OpenResult opened = engine::EncryptedStore::Open(options);
  s.lastStatus = opened.status;
  s.lastMessage = opened.message;
  // Ok without a store counts as failure too, since the pointer is what marks the save as loaded.
  if (opened.status != engine::StoreStatus::Ok || !opened.store) {
    engine::log::Error(std::string("SaveStore: the save did not open (") + engine::ToString(opened.status) +
                       "): " + opened.message);
    return false;
  }
  s.store = std::move(opened.store);
  return true;
}

bool SaveStore::SetAsideAndStartFresh(std::string* movedTo) {
  State& s = state();
  // With a store open nothing is moved and movedTo stays untouched, though the result is true.
  if (s.store) return true;
  // Relies on an earlier Open having filled lastOptions; before that they are the defaults.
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

bool SaveStore::IsLoaded() { return state().store != nullptr; }
engine::StoreStatus SaveStore::LastOpenStatus() { return state().lastStatus; }
const std::string& SaveStore::LastOpenMessage() { return state().lastMessage; }

std::string SaveStore::GetString(std::string_view key, std::string_view fallback) {
  auto& store = state().store;
  return store ? store->GetString(std::string(key), fallback) : std::string(fallback);
}

void SaveStore::SetString(std::string_view key, std::string_view value) {
  if (RefuseWrite("write", key)) return;
  state().store->SetString(std::string(key), value);
}

int SaveStore::GetInt(std::string_view key, int fallback) {
  auto& store = state().store;
  return store ? store->GetInt(std::string(key), fallback) : fallback;
}

void SaveStore::SetInt(std::string_view key, int value) {
  if (RefuseWrite("write", key)) return;
  state().store->SetInt(std::string(key), value);
}

bool SaveStore::GetBool(std::string_view key, bool fallback) {
  auto& store = state().store;
  return store ? store->GetBool(std::string(key), fallback) : fallback;
}

void SaveStore::SetBool(std::string_view key, bool value) {
  if (RefuseWrite("write", key)) return;
  state().store->SetBool(std::string(key), value);
}

bool SaveStore::Flush() {
  if (RefuseWrite("flush", "")) return false;
  return state().store->Flush();
}

void SaveStore::Checkpoint() {
  State& s = state();
  if (s.store && IsLoaded()) s.store->Checkpoint();
}

void SaveStore::Close() {
  State& s = state();
  // Closed before the pointer is dropped. Afterwards Open can run again, but lastStatus still
  // holds the last attempt's result, so IsLoaded, not the status, tells whether a store is open.
  if (s.store) s.store->Close();
  s.store.reset();
}

}  // namespace game
