#include "core/language/DisplayLanguage.h"

#include "core/record/PlayerData.h"
#include "state/SaveStore.h"
#include "platform/device/device.h"
#include "platform/device/services.h"
#include "platform/runtime/engine.h"

namespace game {

int DisplayLanguage() {
  // Never creates a record: outside the game world there is none to create.
  // While the world is built the record is there but has not read its
  // language yet: the store has it.
  PlayerData* record = engine::FindExisting<PlayerData>();
  if (record && record->languageRead()) return record->language;
  const int stored = SaveStore::GetInt("language", -1);
  if (stored != -1) return stored;
  // Nothing stored: the world's record will read Korean; the title, on a
  // first start, shows the device's language, which it is about to store.
  if (record) return 0;
  return engine::Services::Get().device->SystemLanguage() == "Korean" ? 0 : 1;
}

}  // namespace game
