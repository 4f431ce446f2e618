#pragma once
// The achievement board's panel and its HUD button with the alarm badge
// (after the HUD); the back key closes the board.
#include "platform/runtime/engine.h"

namespace game {

void BuildAchievementPart(engine::Engine& engine);

}  // namespace game
