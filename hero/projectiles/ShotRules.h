#pragma once
// What every hero shot does alike: its launch speed and direction, the
// damage it delivers to an enemy it touches, where the homing shots head,
// and its return to the pool when it is switched off.
#include "core/PhysicsLayers.h"
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/math.h"

namespace engine {
class Collider;
class RigidBody;
}  // namespace engine

namespace game::shots {

// The physics layer of hero shots: they touch enemies and walls, never the
// hero (dashing or not), the allied units or one another.
inline constexpr int kLayer = layers::kShot;
// Homing shots look for enemies within this distance.
inline constexpr float kHomingReach = 15;

// The gear's launch factor: 1 + 0.2 x level6 with speed option 1 (skill6),
// else 1.
float SpeedFactor();
// Sends the object along its own forward axis at `speed`.
void Launch(engine::Component& shot, float speed);
// Turns a moving shot toward `direction` (ground plane) at `speed`.
void Steer(engine::Component& shot, engine::Vec3 direction, float speed);
// Switched off: back into the queue named like it, pending calls dropped.
void Return(engine::Component& shot);

bool IsMonster(const engine::GameObject& object);
// "DamageSet" {amount, Hero} to the struck object.
void Hit(engine::GameObject& target, float amount);
// Takes effect `tag` from the pool at the struck collider, a unit up.
void Spark(const char* tag, const engine::Collider& struck);

// The ground-plane unit vector from `from` toward the homing point: among
// the living enemies of the room, the nearest body within kHomingReach
// (the first on equal distances), else the first living enemy however far;
// zero with no enemy.
engine::Vec3 HomingDirection(engine::Vec3 from);

}  // namespace game::shots
