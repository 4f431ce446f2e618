#pragma once
// The checks of the authored labyrinth that need more than one row: no two
// areas (nor an area and another place of the world) overlap, each start
// spot stands in its first room, each way-on spot stands on its room's floor
// on the navigation mesh, each way lies against a side of the room before it
// (and a gate against the next room), each side part joins its room through
// an opening and keeps a wall from the other rooms and the ways, each area's
// exit can be walked to from its start, and every unit kind named exists. Each problem names the row it comes from
// ("rooms.tsv:12: ...").
#include <functional>
#include <string>
#include <vector>

#include "campaign/Places.h"
#include "campaign/labyrinth/Labyrinth.h"

namespace game {

class LabyrinthCheck {
 public:
  using KindExists = std::function<bool(int kind)>;

  // Every problem found; empty when the labyrinth is sound. Builds each
  // area's navigation mesh on its own (in an engine of its own).
  static std::vector<std::string> Check(const Labyrinth& labyrinth, const std::vector<PlaceRect>& places,
                                        const KindExists& kindExists);
  // The boot's load-and-check: the labyrinth of the data folder, read afresh,
  // against its places and unit table.
  static DataProblems CheckShipped();
};

}  // namespace game
