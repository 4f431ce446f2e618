#include "core/language/DisplayLanguage.h"

#include "core/record/PlayerData.h"
#include "state/SaveStore.h"
#include "platform/runtime/engine.h"

namespace game {

int DisplayLanguage() {
  // Never creates a record: outside the game world there is none to create.
  // While the world is built the record is there but has not read its
  // language yet: the store has it.
  if (PlayerData* record = engine::FindExisting<PlayerData>(); record && record->languageRead()) return record->language;
  return SaveStore::GetInt("language", 0);
}

}  // namespace game
