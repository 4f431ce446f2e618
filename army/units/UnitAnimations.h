#pragma once
// The animation controller every raised unit plays: states "idle", "walk",
// "attack", "stun" and "death"; triggers "Idle", "Walk", "Attack", "Death"
// and "Revive". Nothing puts a unit into "stun".
#include <memory>

#include "platform/world/animator_controller.h"

namespace game {

std::shared_ptr<const engine::AnimatorController> UnitAnimations();

}  // namespace game
