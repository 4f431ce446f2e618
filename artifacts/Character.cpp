#include "artifacts/Character.h"

#include "core/record/SaveStore.h"
#include "core/record/StoredValue.h"
#include "platform/runtime/engine.h"

namespace game {

Character& Character::Instance() { return engine::FindOrCreate<Character>(); }

std::vector<int>& Character::Grade(int grade) {
  switch (grade) {
    case 1: return artifact1;
    case 2: return artifact2;
    case 3: return artifact3;
    case 4: return artifact4;
    default: return artifact5;
  }
}

void Character::ReloadCharCnt() {
  if (auto value = ParseStoredInt(SaveStore::GetString("charCnt", "0"))) charCnt = *value;
}

}  // namespace game
