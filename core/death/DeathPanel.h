#pragma once
// The death panel of the world's HUD: a full-screen panel, hidden until the
// hero dies, with its three ways on (revive after an ad, revive for gold,
// back to the town), its texts in Korean with their English twins.
#include "platform/runtime/engine.h"

namespace game {

class GameOver;

GameOver& BuildDeathPanel(engine::Engine& engine, engine::GameObject& canvas);

}  // namespace game
