#include "core/DisplayLanguage.h"

#include "core/PlayerData.h"
#include "core/SaveStore.h"
#include "platform/runtime/engine.h"

namespace game {

int DisplayLanguage() {
  // Never creates a record: outside the game world there is none to create.
  if (PlayerData* record = engine::FindExisting<PlayerData>()) return record->language;
  return SaveStore::GetInt("language", 0);
}

}  // namespace game
