#pragma once
// The spirit forest in the game world: its place (data/places.tsv, off until
// a run opens it) with its room, the spirit tree and its bar, the ten spawn
// points and the nine enemy templates (data/forest.tsv); the forest service
// with the run's kill count on the HUD; and the entry popup with its start
// confirmation, which the town's zone `zone` (a station's volume) opens.
#include "platform/runtime/engine.h"

namespace game {

void BuildForestArea(engine::Engine& engine, engine::GameObject& zone);

}  // namespace game
