#include "core/language/DisplayLanguage.h"

#include "core/record/PlayerData.h"
#include "state/SaveStore.h"
#include "platform/runtime/engine.h"

namespace game {

int DisplayLanguage() {
  // Never creates a record: outside the game world there is none to create.
  if (PlayerData* record = engine::FindExisting<PlayerData>()) return record->language;
  return SaveStore::GetInt("language", 0);
}

}  // namespace game
