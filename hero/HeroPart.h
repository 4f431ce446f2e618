#pragma once
// The hero in the game world: the "Player" object at his start with
// his body (rigid body, collider, agent, animator), the two halves of his
// controller, the muzzle, the effect objects, the melee hitbox and the
// ground marker; and, once the camera and the HUD stand, his controls: the
// HUD buttons, the speech line on his overhead canvas, the links to the
// world camera and the fragment rune's reward on the ad service.
//
// The world's parts are listed in build order by the scene assembly
// (scenes/Scenes.cpp).
#include <memory>

#include "platform/runtime/engine.h"
#include "platform/runtime/math.h"

namespace engine {
struct AnimatorController;
}

namespace game {

// The hero standing at `start` (the town's start point in the world).
void BuildHeroPart(engine::Engine& engine, engine::Vec3 start);
// Right after the HUD part: the awakening panel under the pausing panels'
// canvas and the runes (their manager, panel and HUD button).
void BuildHeroPanelsPart(engine::Engine& engine);
void BuildHeroControlsPart(engine::Engine& engine);

// The hero's animator: bools "Walk", "Idle", "Attack" and "playerCast",
// states "Idle" and "Walk".
std::shared_ptr<const engine::AnimatorController> HeroAnimator();

}  // namespace game
