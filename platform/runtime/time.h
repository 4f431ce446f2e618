#pragma once
// Game time (scaled, stops at time scale 0) and real time (unscaled).
#include <cstdint>

namespace engine {

struct TimeState {
  double time = 0;          // scaled seconds since the engine started
  double unscaledTime = 0;  // real seconds since the engine started
  float delta = 0;          // scaled length of this frame (fixed step inside physics steps)
  float unscaledDelta = 0;
  float timeScale = 1;
  float fixedDelta = 0.02f;
  float maxDelta = 1.0f / 3.0f;  // longest scaled frame fed to the physics steps
  double fixedTime = 0;
  double fixedAccumulator = 0;
  int64_t frameCount = 0;
  int64_t physicsStepCount = 0;
  bool inPhysicsStep = false;
};

// Game code's view of the current engine's clocks.
struct Time {
  static double time();
  static double unscaledTime();
  static float deltaTime();
  static float unscaledDeltaTime();
  static float fixedDeltaTime();
  static float timeScale();
  static void SetTimeScale(float scale);
  static int64_t frameCount();
};

}  // namespace engine
