#pragma once
// The level-up card slot on the level-up panel (after the HUD's part, which
// builds the panel): its reels, result texts and re-roll in place of the
// panel's plain close button.
#include "platform/runtime/engine.h"

namespace game {

void BuildSlotMachinePart(engine::Engine& engine);

}  // namespace game
