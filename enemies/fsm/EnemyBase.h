#pragma once
// The base of the melee enemies: the shared enemy fields and operations.
#include "enemies/fsm/FsmBase.h"

namespace game {

class EnemyBase : public FsmBase {};

}  // namespace game
