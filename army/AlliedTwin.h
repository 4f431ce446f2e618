#pragma once
// Raised units as scene objects. The allied twin of an enemy is child 0 of
// the enemy's template root: a raised unit that waits switched off until the
// enemy's raise places it and switches it on. The enemy template builder
// makes that child and has it filled here, through the hooks the army sets on
// it (RegisterAlliedTwins); the same fill makes the unit of a group of its own
// (MakeUnitGroup).
#include <string_view>

#include "core/PhysicsLayers.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

class RaisedUnit;

// The layer of raised units' bodies and hitboxes.
inline constexpr int kUnitLayer = layers::kUnit;

// Turns `twin` (the template's child 0, switched off) into the raised unit of
// kind `mon` (0..44): its tag "Summon", body, agent, look, animations, melee
// hitbox and unit component of class `unitClass` ("RevivedZombie",
// "RevivedZombieBoss", "RevivedGolem", "RevivedMage", "RevivedMageGolem",
// "RevivedBossBetrayer", "RevivedBossDark", "RevivedBossDwarf"; empty: the
// kind's twin in data/units.tsv) with the kind's stats from data/allies.tsv.
// False, with nothing added, for an unknown kind or class.
bool BuildAlliedTwin(engine::GameObject& twin, int mon, std::string_view unitClass = {});

// Called by whoever charges the command points for a raise, right after the
// charge: the unit gives back exactly `cost` when it dies.
void RecordCharge(engine::GameObject& twin, float cost);

// Sets BuildAlliedTwin and RecordCharge as the enemy templates' twin hooks.
void RegisterAlliedTwins();

// The unit component of a raised unit's object, or nullptr.
RaisedUnit* UnitOf(const engine::GameObject& unit);

// A group of its own for a unit of kind `mon` under `holder`: the group
// object "Unit<mon>" with the unit, switched off, as its child 0, named like
// the kind's enemy class. nullptr for an unknown kind or class.
engine::GameObject* MakeUnitGroup(engine::Engine& engine, engine::GameObject* holder, int mon,
                                  std::string_view unitClass = {});

}  // namespace game
