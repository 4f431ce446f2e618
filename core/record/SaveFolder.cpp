/*
 * Chooses the options for opening the save. Options set by a caller are used whole, and the
 * settings are then not consulted.
 */
#include "core/record/SaveFolder.h"

#include <string>

#include "platform/device/services.h"
#include "platform/device/settings.h"
#include "platform/runtime/log.h"
#include "state/SaveStore.h"

namespace game {

engine::StoreOptions SaveOptionsFrom(const engine::Settings& settings) {
  engine::StoreOptions options;
  options.folder = settings.SaveFolder();
  std::string hex = settings.GetString(engine::Settings::kSaveKey, "");
  if (!hex.empty()) {
    // Text that does not parse leaves the key unset, as an empty setting does, but with a warning.
    options.key = engine::ParseStoreKey(hex);
    // The key itself never reaches the log.
    if (!options.key) engine::log::Warning("SaveStore: the save.key setting is not 64 hex digits; using the key file");
  }
  return options;
}

bool OpenSave() {
  if (const engine::StoreOptions* configured = SaveStore::Configured()) return SaveStore::Open(*configured);
  return SaveStore::Open(SaveOptionsFrom(*engine::Services::Get().settings));
}

}  // namespace game
