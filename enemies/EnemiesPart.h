#pragma once
// The enemies' share of the world scene: which of their physics layers touch.
#include "platform/runtime/engine.h"

namespace game {

// The enemies' attacks (hitboxes, shots and traps, all of them triggers)
// touch neither the enemies' bodies nor one another: nothing on either side
// answers those pairs, and a crowded room made thousands of them each step.
// A corpse (`layers::kCorpse`) touches no layer at all.
void BuildEnemiesPart(engine::Engine& e);

}  // namespace game
