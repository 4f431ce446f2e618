#pragma once
// The game's save store: one encrypted key-value file holding all progress.
// Opened once per run by the title scene and kept in memory until the app
// ends. Values are text for nearly every key (see StoredValue.h for the
// forms); "language", "invco", "elementInvco", "equco" and "fusco" are typed
// ints, the gold-shop cells "SoldOut"+i and "SoldOut2"+i typed bools.
//
// While the store is not loaded (not opened yet, or the file did not open)
// every write and every flush is refused with a warning, so that a save that
// failed to load is never overwritten by a nearly empty one. Reads then give
// their defaults.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/store/encrypted_store.h"

namespace game {

class SaveStore {
 public:
  // Where the title's open finds the file (OpenSave, core/record/SaveFolder.h),
  // in place of the settings' folder: tests and tools set it.
  static void Configure(engine::StoreOptions options);
  // The options Configure set, or nullptr.
  static const engine::StoreOptions* Configured();
  // Loads the file into memory. Returns whether it is loaded; a second call
  // while loaded does nothing.
  static bool Open(const engine::StoreOptions& options);
  // True once the file's contents are in memory.
  static bool IsLoaded();
  // Status and message of the last open, for the title scene and support.
  static engine::StoreStatus LastOpenStatus();
  static const std::string& LastOpenMessage();
  // After an open that failed on the file itself (wrong key or damage, a
  // missing key file): moves the save (and its key file) aside with a time
  // stamp, then opens a fresh empty store with the options of that open.
  // Call it only once the player has been told. Returns whether the fresh
  // store is loaded; `movedTo` receives the path the old save went to.
  static bool SetAsideAndStartFresh(std::string* movedTo = nullptr);
  // After an open refused for a file beside the save that is not its own (a
  // log another save wrote, a rollback journal): moves that file aside with a
  // time stamp and opens the save. Returns whether it is loaded (else the
  // last open's status says what stands in the way now).
  static bool SetStrayAsideAndOpen(std::string* movedTo = nullptr);

  static std::string GetString(std::string_view key, std::string_view fallback);
  static void SetString(std::string_view key, std::string_view value);
  static int GetInt(std::string_view key, int fallback);
  static void SetInt(std::string_view key, int value);
  static bool GetBool(std::string_view key, bool fallback);
  static void SetBool(std::string_view key, bool value);
  // Writes every change to the file. False when refused or failed. A failed
  // flush keeps its changes for the next one, which tries them again.
  static bool Flush();
  // Called at the first failed flush of a stretch (the disk full, say): once,
  // until a flush writes everything again. The player is told there.
  static void OnFlushFailed(std::function<void()> told);
  // Whether the last flush that tried to write failed.
  static bool FlushFailing();

  // A scene that failed to build never writes to the save: from HoldWrites
  // on, the changes since the last flush (what its hooks wrote as it woke)
  // are dropped, and every write and flush is refused until ReleaseWrites
  // (the next scene that builds whole). Reads go on.
  static void HoldWrites(std::string_view reason);
  static void ReleaseWrites();
  static bool WritesHeld();

  // Folds the file's write-ahead log back into it. Slow (tens of ms), so it
  // runs where a pause is not felt: at scene loads. Nothing when not loaded.
  static void Checkpoint();

  // Drops the in-memory store without flushing (app exit, tests).
  static void Close();
};

}  // namespace game
