#include "artifacts/ArtifactsPart.h"

#include "artifacts/Character.h"

namespace game {

void BuildArtifactsPart(engine::Engine& e) { e.CreateObject("Character").AddComponent<Character>(); }

}  // namespace game
