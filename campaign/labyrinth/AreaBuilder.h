#pragma once
// Builds one authored labyrinth area into the world scene:
//
//   the area object "Area<k>" (off until the area is entered)
//     child 0  Floor: the drawn floors (rooms, their side parts, ways) and
//              the walls around them
//     child 1  Start: the hero's start spot
//     child 2  Rooms: one room object per room (see RoomCondition.h), each
//              with its volume over its floor and its side parts, its door,
//              open passage, way-on spot and monster group,
//              and its stage traps under child 4 ("Traps")
//     child 3  Ways: the gate volumes and the exit volume
//     then     the finds of its rooms (the mithril axe, "MithrilAxe")
//
// The area's floor becomes its own place of the navigation mesh (named
// LabyrinthArea::PlaceName()), built when the hero enters; each room's door
// is a barrier of that place, blocked until the room is clear.
#include <functional>

#include "campaign/labyrinth/Labyrinth.h"
#include "platform/runtime/engine.h"

namespace game {

class AreaBuilder {
 public:
  static constexpr int kFloorChild = 0, kStartChild = 1, kRoomsChild = 2, kWaysChild = 3;
  // Depth of a room's door, across the mouth of the way after it.
  static constexpr float kDoorDepth = 1;

  // Puts an asleep enemy of `kind` at `position` into the monster group of
  // `room`.
  using Spawner = std::function<void(int kind, engine::GameObject& room, engine::Vec3 position)>;
  // Puts an asleep summoner calling unit kind `summonee` at `position` into
  // the monster group of `room`.
  using SummonerSpawner = std::function<void(int summonee, engine::GameObject& room, engine::Vec3 position)>;
  static constexpr int kTrapsChild = 4;
  // The object of the mithril axe lying in its area.
  static constexpr const char* kAxeObject = "MithrilAxe";

  static engine::GameObject& Build(engine::Engine& engine, const LabyrinthArea& area, const Spawner& spawn,
                                   const SummonerSpawner& summon = {});
  // Where a room's summoner stands: across the middle, near the far wall.
  static engine::Vec3 SummonerSpot(const LabyrinthRect& floor);

  // Where the enemies of a room stand: `count` spots over its far half.
  static std::vector<engine::Vec3> MonsterSpots(const LabyrinthRect& floor, int count);
  // Where the enemies of a side part stand: `count` spots over all of it.
  static std::vector<engine::Vec3> SideSpots(const LabyrinthRect& floor, int count);
  // The wall pieces around an area's floors: each side of each floor, less
  // the stretches where another floor joins it, `Labyrinth::kWall` thick
  // outside the floor.
  static std::vector<LabyrinthRect> Walls(const std::vector<LabyrinthRect>& floors);
};

}  // namespace game
