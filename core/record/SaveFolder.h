#pragma once
// Where the save lives, from the game's settings: the save folder setting or
// flag ("save.dir", else the user's data folder) and the key ("save.key",
// else the key file beside the save).
#include "platform/store/encrypted_store.h"

namespace engine {
class Settings;
}

namespace game {

// The store's options from the settings. (The program refuses to start on a
// key setting that is not a key; here it warns and uses the key file.)
engine::StoreOptions SaveOptionsFrom(const engine::Settings& settings);

// Opens the save store where a caller configured it (SaveStore::Configure),
// else where the settings say. Returns whether it is loaded.
bool OpenSave();

}  // namespace game
