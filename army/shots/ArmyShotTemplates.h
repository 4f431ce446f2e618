#pragma once
// The pooled templates of the army's own shots, by template kind of
// data/pools.tsv (the kind is the component's name): the caster's bolt
// "RevSlowBolt", with its look, its body and its collider.
#include <string>
#include <utility>
#include <vector>

#include "core/pool/PoolList.h"

namespace game {

const std::vector<std::pair<std::string, PoolList::Builder>>& ArmyShotTemplates();

// Registers them with the pool list; each returns its copy by itself.
void RegisterArmyShotTemplates();

}  // namespace game
