#pragma once
// The menu hub's daily panels: the ten-day check-in (EventDay) and the
// mailbox (Mail) with the pass popup, opened by the hub's row.
#include "platform/runtime/engine.h"

namespace game {

void BuildDailyPart(engine::Engine& engine);

}  // namespace game
