#pragma once
// The pooled templates of the enemy shot family, by template kind of
// data/pools.tsv (the kind is the component's name): each gets its look, a
// kinematic body with a trigger sphere on the enemies' attack layer, and the
// component that flies it and sends it back to the pool when switched off.
#include <string>
#include <utility>
#include <vector>

#include "core/pool/PoolList.h"

namespace game {

const std::vector<std::pair<std::string, PoolList::Builder>>& EnemyShotTemplates();

// Registers them with the pool list; each returns its copy by itself.
void RegisterEnemyShotTemplates();

}  // namespace game
