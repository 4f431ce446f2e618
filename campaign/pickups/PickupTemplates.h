#pragma once
// The pooled templates of the room pick-ups, by template kind of
// data/pools.tsv (the kind is the component's name): a trigger volume on a
// kinematic body, the look, and the component that pays on contact and sends
// the copy back to the pool when it is switched off.
#include <string>
#include <utility>
#include <vector>

#include "core/pool/PoolList.h"

namespace game {

const std::vector<std::pair<std::string, PoolList::Builder>>& PickupTemplates();

// Registers them with the pool list; each returns its copy by itself.
void RegisterPickupTemplates();

}  // namespace game
