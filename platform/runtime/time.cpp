/*
 * Answers game code's clock queries by looking up the current engine on every call and reading its
 * time state, so no value is kept here.
 */
#include "platform/runtime/time.h"

#include "platform/runtime/engine.h"

namespace engine {

double Time::time() { return Engine::Current().time().time; }
double Time::unscaledTime() { return Engine::Current().time().unscaledTime; }
float Time::deltaTime() { return Engine::Current().time().delta; }
float Time::unscaledDeltaTime() { return Engine::Current().time().unscaledDelta; }
float Time::fixedDeltaTime() { return Engine::Current().time().fixedDelta; }
float Time::timeScale() { return Engine::Current().time().timeScale; }
// A negative scale is stored as 0, so -0.5 stops scaled time instead of reversing it; large values
// have no upper limit.
void Time::SetTimeScale(float scale) { Engine::Current().time().timeScale = scale < 0 ? 0 : scale; }
int64_t Time::frameCount() { return Engine::Current().time().frameCount; }

}  // namespace engine
