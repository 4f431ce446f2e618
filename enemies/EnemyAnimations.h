#pragma once
// The enemies' animator: triggers "Death", "Revive", "Idle", "Attack" and
// "Walk"; states "idle" (the default), "walk", "attack" (back to idle after
// its swing) and "stun" (down, after "Death", until "Revive").
#include <memory>

#include "platform/world/animator_controller.h"

namespace game {

std::shared_ptr<const engine::AnimatorController> EnemyAnimator();

}  // namespace game
