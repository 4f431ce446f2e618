#pragma once
// The allied twin of an enemy: child 0 of an enemy template root, a raised
// unit that waits switched off until the enemy's raise places it and switches
// it on. The enemy template builder makes the child and has it filled here.
#include <string_view>

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

// Turns `twin` (the template's child 0, switched off) into the raised unit of
// kind `mon` (0..44): its tag, body, agent, look and unit component of class
// `unitClass` ("RevivedZombie", "RevivedZombieBoss", "RevivedGolem",
// "RevivedMage", "RevivedMageGolem", "RevivedBossBetrayer", "RevivedBossDark",
// "RevivedBossDwarf"; empty: the class the unit table gives the kind) with the
// kind's authored stats. False, with nothing added, for an unknown kind or
// class.
bool BuildAlliedTwin(engine::GameObject& twin, int mon, std::string_view unitClass = {});

// Called by whoever charges the command points for a raise, right after the
// charge: the unit gives back exactly `cost` when it dies.
void RecordCharge(engine::GameObject& twin, float cost);

}  // namespace game
