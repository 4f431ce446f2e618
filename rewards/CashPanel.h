#pragma once
// The gem shop's panel (Cash): its tabs, the buys, the free claims with their
// status lines and the ad service's gold countdown, the package labels and
// the memory package's milestones; opened by the menu hub's row.
#include "platform/runtime/engine.h"

namespace game {

void BuildCashPanelPart(engine::Engine& engine);

}  // namespace game
