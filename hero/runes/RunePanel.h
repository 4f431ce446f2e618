#pragma once
// The runes in the world: the rune manager "BuffOn", the rune panel (one row
// a rune: icon with its glow, name, strength and level, experience, minutes
// left, start button; help popup, close) on a canvas of its own above the
// HUD, and the HUD's rune button that opens it, carrying the rune hint.
#include "platform/runtime/engine.h"

namespace game {

class BuffOn;

// Canvas order of the rune panel: above the HUD, the options and the run's
// widgets, below the panels that pause the game.
inline constexpr int kRuneSortOrder = 18;

BuffOn& BuildRunes(engine::Engine& engine, engine::GameObject& hud);

}  // namespace game
