/*
 * Hands out the current engine's GameState and resets it in place.
 */
#include "state/GameState.h"

#include "platform/runtime/engine.h"

namespace game {

GameState& State() { return engine::Engine::Current().Local<GameState>(); }

void ResetState() { State() = GameState{}; }

}  // namespace game
