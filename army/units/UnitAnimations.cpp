/*
 * Builds one animator controller at the first call and hands the same read-only object to later
 * callers.
 */
#include "army/units/UnitAnimations.h"

namespace game {

std::shared_ptr<const engine::AnimatorController> UnitAnimations() {
  static const std::shared_ptr<const engine::AnimatorController> controller = [] {
    using engine::AnimatorCondition;
    using engine::AnimatorParameterType;
    auto c = std::make_shared<engine::AnimatorController>();
    c->name = "RaisedUnit";
    // CacheLinks hashes these names and Die sets "Death" by text, so a trigger renamed here must
    // be renamed there too.
    for (const char* trigger : {"Idle", "Walk", "Attack", "Death", "Revive"}) {
      c->parameters.push_back({trigger, AnimatorParameterType::Trigger, 0});
    }
    c->states = {{"idle"}, {"walk"}, {"attack"}, {"stun"}, {"death"}};
    const auto on = [](const char* trigger) {
      return std::vector<AnimatorCondition>{{trigger, AnimatorCondition::Mode::If, 0}};
    };
    // Attack and stun can return to idle without a trigger, while death is left only through
    // Revive.
    c->transitions = {
        {"", "death", on("Death"), -1, false},
        {"death", "idle", on("Revive"), -1, true},
        {"idle", "walk", on("Walk"), -1, true},
        {"idle", "attack", on("Attack"), -1, true},
        {"walk", "idle", on("Idle"), -1, true},
        {"walk", "attack", on("Attack"), -1, true},
        {"attack", "idle", {}, 0.4f, true},
        {"attack", "walk", on("Walk"), -1, true},
        {"stun", "idle", {}, 1.0f, true},
    };
    return c;
  }();
  return controller;
}

}  // namespace game
