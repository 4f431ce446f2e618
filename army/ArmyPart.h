#pragma once
// The undead army in the game world: the holder of raised units and the
// caster's bolt in the pool. Runs after the pool and the hero parts.
#include "platform/runtime/engine.h"

namespace game {

void BuildArmyPart(engine::Engine& engine);

// Gives the pool's "RevMageBolt" template its body and RevSlowBolt.
void EquipArmyShots(engine::Engine& engine);

}  // namespace game
