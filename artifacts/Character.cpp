#include "artifacts/Character.h"

#include "platform/runtime/engine.h"
#include "state/GameState.h"

namespace game {

Character& Character::Instance() { return engine::FindOrCreate<Character>(); }

ArtifactRecord& Character::record() const { return State().artifacts; }

}  // namespace game
