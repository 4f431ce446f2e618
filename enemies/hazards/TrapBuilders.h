#pragma once
// The stage traps as a room carries them: each is built switched on under
// `parent` (a room switches its traps off with itself). Their parts touch
// only through trigger volumes on the enemies' attack layer.
#include "platform/runtime/math.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

// "Laser": child 0 the bolt origin, child 1 the warning beam, child 2 the
// core beam (LaserDmg), both beams off, `length` long along its facing.
engine::GameObject& BuildLaserTrap(engine::Engine& e, engine::GameObject* parent, engine::Vec3 at, float attackTime,
                                   float length = 12);
// "SkullAttack": child 0 the danger mark, child 1 the skull (LaserDmg), both
// off, `radius` wide.
engine::GameObject& BuildSkullTrap(engine::Engine& e, engine::GameObject* parent, engine::Vec3 at, float attackTime,
                                   float radius = 2);
// "TrapFloor": a patch of `size` (x, z) that drains `trapDmg` hit points a
// second while the hero stands on it (LaserHit).
engine::GameObject& BuildTrapFloor(engine::Engine& e, engine::GameObject* parent, engine::Vec3 at, engine::Vec3 size,
                                   int trapDmg);

}  // namespace game
