#pragma once
// The idle mine. For now only the hired miners that the player's load sets;
// the mine's timer, panel and rewards are built with the mine itself.
#include "platform/runtime/component.h"
#include "state/GameState.h"

namespace game {

class Miner : public engine::Component {
 public:
  static Miner& Instance();

  // Hired miners (0 to 2, plus an achievement bonus): the state's MineRecord.
  int& miners = State().mine.miners;
};

}  // namespace game
