#pragma once
// The labyrinth records the player record saves and loads: best grade per
// area in this life (`Score`) and ever (`oldScore`), 0 none to 5 S, and the
// kills per area. The labyrinth's stage map owns them and hands the player
// record a pointer (PlayerData::mapScore).
#include <vector>

namespace game {

struct AreaRecords {
  static constexpr int kAreas = 45;
  std::vector<int> Score = std::vector<int>(kAreas, 0);
  std::vector<int> oldScore = std::vector<int>(kAreas, 0);
  std::vector<int> killedCnt = std::vector<int>(kAreas, 0);
};

}  // namespace game
