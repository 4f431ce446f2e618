#include "rewards/RewardsPart.h"

#include "rewards/Miner.h"

namespace game {

void BuildMinerPart(engine::Engine& e) { e.CreateObject("Miner").AddComponent<Miner>(); }

}  // namespace game
