#pragma once
// The pooled templates of the hero's shot family, by template kind of
// data/pools.tsv (the kind is the component's name): each gets its look,
// its body and its collider, and the component that flies it and sends it
// back to the pool when it is switched off.
#include <string>
#include <utility>
#include <vector>

#include "core/pool/PoolList.h"

namespace game {

const std::vector<std::pair<std::string, PoolList::Builder>>& HeroShotTemplates();

// Registers them with the pool list; each returns its copy by itself.
void RegisterHeroShotTemplates();

}  // namespace game
