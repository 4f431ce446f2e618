#pragma once
// The base of the ranged enemies: the shared enemy fields and operations.
#include "enemies/fsm/FsmBase.h"

namespace game {

class MageBase : public FsmBase {};

}  // namespace game
