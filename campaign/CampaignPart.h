#pragma once
// The labyrinth campaign in the world scene: the stage map with the town's
// map trigger, the run's widgets and holders, and the 45 authored areas; the
// hero's way on through them (PlayerTargeting::wayOnSpot).
#include "platform/runtime/engine.h"

namespace game {

void BuildCampaignPart(engine::Engine& engine);

}  // namespace game
