/*
 * Builds the enemies' animator controller in code, as triggers, states and the transitions between
 * them. The first call builds it and later calls return the same shared, read-only controller, so
 * a change here reaches each enemy that uses it.
 */
#include "enemies/EnemyAnimations.h"

namespace game {

std::shared_ptr<const engine::AnimatorController> EnemyAnimator() {
  static const std::shared_ptr<const engine::AnimatorController> controller = [] {
    auto c = std::make_shared<engine::AnimatorController>();
    c->name = "Enemy";
    for (const char* trigger : {"Death", "Revive", "Idle", "Attack", "Walk"}) {
      c->parameters.push_back({trigger, engine::AnimatorParameterType::Trigger, 0});
    }
    c->states = {{"idle", 1}, {"walk", 1}, {"attack", 1}, {"stun", 1}};
    using Mode = engine::AnimatorCondition::Mode;
    auto on = [](const char* trigger) { return std::vector<engine::AnimatorCondition>{{trigger, Mode::If, 0}}; };
    // An empty source name stands for any state, so Death can strike in the middle of a walk,
    // while Revive works only from stun. Attack returns to idle without a trigger, by its 0.5
    // alone.
    c->transitions = {
        {"", "stun", on("Death"), -1, false},
        {"stun", "idle", on("Revive"), -1, false},
        {"", "attack", on("Attack"), -1, true},
        {"attack", "idle", {}, 0.5f, false},
        {"", "idle", on("Idle"), -1, false},
        {"", "walk", on("Walk"), -1, false},
    };
    return std::shared_ptr<const engine::AnimatorController>(std::move(c));
  }();
  return controller;
}

}  // namespace game
