#pragma once
// The nominal length of one frame of the game. Counters that count down "one
// frame per loop tick" (cooldowns ticked by a slower routine) subtract this,
// so that their pace does not hang on how fast the machine draws.
namespace game {

inline constexpr float kFrameSeconds = 1.0f / 60.0f;

}  // namespace game
