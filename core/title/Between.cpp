#include "core/title/Between.h"

#include "platform/runtime/engine.h"

namespace game {

void Between::Start() {
  // Unused assets and garbage: every object of the last scene was destroyed
  // with it and its memory freed by its owner, so there is nothing left to
  // release or collect here.
  StartRoutine(Load());
}

engine::Routine Between::Load() {
  co_await engine::WaitSeconds(kWait);
  engine().LoadScene(num);
}

}  // namespace game
