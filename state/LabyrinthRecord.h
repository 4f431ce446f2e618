#pragma once
// The labyrinth's records: the best grade per area in this life (`Score`) and
// ever (`oldScore`), 0 none to 5 S, the kills per area, the area being played
// and the boosts that run. Area index = map page x 5 + slot, 0 to 44.
//
// The player record's load and save carry the grades and kills
// ("Score" + area up to the first area without a grade, "oldScore" + area,
// "killedCnt" + area); the writers that change a grade at once store it
// through Fields().Write / WriteAt. The difficulty is the player record's
// (`PlayerRecord::hard`). The stage map (MapScore, campaign/) forwards to it.
#include <vector>

#include "state/StoredFields.h"

namespace game {

struct LabyrinthRecord {
  static constexpr int kAreas = 45;

  LabyrinthRecord() { Fields().SetDefaults(*this); }

  std::vector<int> Score = std::vector<int>(kAreas, 0);
  std::vector<int> oldScore = std::vector<int>(kAreas, 0);
  std::vector<int> killedCnt = std::vector<int>(kAreas, 0);

  int GoingStage = 0;  // index of the area being played (the last one entered)
  int magic = 0;       // 1 while the magic key runs: entries cost no ticket
  int exp = 0;         // 1 while the experience potion runs: kills pay double
  // The run's entry (not stored): the slot of the area chosen on the map page,
  // which counts on past 4 while a run goes on (the field drops' roll reads
  // it), and the tickets paid for it (a field drop gives as many units).
  int go = 0;
  int admitCnt = 0;

  static const StoredFields<LabyrinthRecord>& Fields();
};

}  // namespace game
