#pragma once
// The mine's panel, its hire and equipment popups (after the ad service and
// the HUD): opened by the town's mine station by name, closed by the back key,
// and the ad service's doubled collection.
#include "platform/runtime/engine.h"

namespace game {

void BuildMinePanelPart(engine::Engine& engine);

}  // namespace game
