#pragma once
// The authored labyrinth (data/labyrinth/, grammar in data/README.md): the
// nine map pages, the 45 areas with their start spots, the chain of rooms of
// each area with their way-on spots, the gates between the rooms and
// the exit after the last one, the side parts of the rooms (alcoves and side
// chambers joined to a room's floor), the monster groups, stage traps and
// summoners of the rooms.
//
// Area geometry is written in whole units relative to the area's origin
// (its world x and z); the loader adds the origin, so every position held
// here is a world position on the ground plane.
#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace game {

struct LabyrinthRect {
  float minX = 0, minZ = 0, maxX = 0, maxZ = 0;
  bool Contains(float x, float z) const { return x >= minX && x <= maxX && z >= minZ && z <= maxZ; }
  // Overlapping with area, not only touching along an edge.
  bool Overlaps(const LabyrinthRect& o) const {
    return minX < o.maxX && o.minX < maxX && minZ < o.maxZ && o.minZ < maxZ;
  }
  LabyrinthRect Grown(float by) const { return {minX - by, minZ - by, maxX + by, maxZ + by}; }
  float CenterX() const { return (minX + maxX) * 0.5f; }
  float CenterZ() const { return (minZ + maxZ) * 0.5f; }
};

// The side of a room a way leaves it by: the way's floor lies against that
// side of the room's floor, over a stretch of it.
enum class LabyrinthSide { North, South, East, West, None };
inline LabyrinthSide SideOf(const LabyrinthRect& room, const LabyrinthRect& way) {
  const bool acrossX = way.minX < room.maxX && room.minX < way.maxX;
  const bool acrossZ = way.minZ < room.maxZ && room.minZ < way.maxZ;
  if (acrossX && way.minZ == room.maxZ) return LabyrinthSide::North;
  if (acrossX && way.maxZ == room.minZ) return LabyrinthSide::South;
  if (acrossZ && way.minX == room.maxX) return LabyrinthSide::East;
  if (acrossZ && way.maxX == room.minX) return LabyrinthSide::West;
  return LabyrinthSide::None;
}
// The strip `depth` deep at the end of `way` that lies against `side` of its
// room (the way itself when it meets no side).
inline LabyrinthRect MouthOf(const LabyrinthRect& way, LabyrinthSide side, float depth) {
  switch (side) {
    case LabyrinthSide::North:
      return {way.minX, way.minZ, way.maxX, std::min(way.maxZ, way.minZ + depth)};
    case LabyrinthSide::South:
      return {way.minX, std::max(way.minZ, way.maxZ - depth), way.maxX, way.maxZ};
    case LabyrinthSide::East:
      return {way.minX, way.minZ, std::min(way.maxX, way.minX + depth), way.maxZ};
    case LabyrinthSide::West:
      return {std::max(way.minX, way.maxX - depth), way.minZ, way.maxX, way.maxZ};
    case LabyrinthSide::None:
      break;
  }
  return way;
}

struct LabyrinthSpot {
  float x = 0, z = 0;
};

// The navigation place of labyrinth area `area`.
inline std::string LabyrinthPlace(int area) { return "Area" + std::to_string(area); }

// "file:line" of the row an entry came from, for the validator's messages.
using LabyrinthWhere = std::string;

struct LabyrinthMonsters {
  int kind = 0;  // a unit kind of data/units.tsv
  int count = 1;
  // Where the group stands: 0 on the room's own floor, n in its side part n.
  int part = 0;
  LabyrinthWhere where;
};

// A side part of a room (data/labyrinth/sides.tsv): more floor joined to the
// room's (an alcove, a side chamber), walled with it and inside its volume.
struct LabyrinthSidePart {
  LabyrinthRect floor;
  LabyrinthWhere where;
};

// A stage trap of a room (data/labyrinth/hazards.tsv).
enum class LabyrinthTrap { Laser, Skull, Floor };

struct LabyrinthHazard {
  LabyrinthTrap trap = LabyrinthTrap::Laser;
  LabyrinthSpot at;  // world position, on the room's floor
  // Laser and skull: the rest between strikes (attackTime, seconds); floor:
  // hit points drained a second.
  float value = 2;
  // Laser: the beam's length; skull: its radius; floor: the patch's side.
  float size = 1;
  LabyrinthWhere where;
};

// The summoner of a room (data/labyrinth/summoners.tsv): the unit kind its
// waves call.
struct LabyrinthSummoner {
  int summonee = 0;
  LabyrinthWhere where;
};

// Something lying in a room to be found (data/labyrinth/finds.tsv): the
// mithril axe of the mine.
enum class LabyrinthFindKind { Axe, Spirit };

struct LabyrinthFind {
  LabyrinthFindKind kind = LabyrinthFindKind::Axe;
  LabyrinthSpot at;  // world position, on the room's floor
  LabyrinthWhere where;
};

struct LabyrinthRoom {
  LabyrinthRect floor;  // the room's own floor; the ways leave it
  std::vector<LabyrinthSidePart> sides;  // side parts 1, 2, ... in order
  LabyrinthSpot way;    // the way-on spot
  std::vector<LabyrinthMonsters> monsters;
  std::vector<LabyrinthHazard> hazards;
  std::optional<LabyrinthSummoner> summoner;
  std::vector<LabyrinthFind> finds;
  LabyrinthWhere where;

  // The room's floor and then its side parts: together the room's volume.
  std::vector<LabyrinthRect> Parts() const;
  // On the floor of the room or of one of its side parts.
  bool Contains(float x, float z) const;
};

// The stretch after a room: a gate to the next room, or the area's exit.
struct LabyrinthWay {
  bool exit = false;
  int after = 0;  // the room it follows
  LabyrinthRect floor;  // also its volume
  LabyrinthWhere where;
};

struct LabyrinthArea {
  int index = 0;
  std::string name, nameEng;
  float originX = 0, originZ = 0;
  LabyrinthSpot start;
  std::vector<LabyrinthRoom> rooms;
  std::vector<LabyrinthWay> ways;  // in room order; the last is the exit
  LabyrinthWhere where;

  // Every floor rectangle: rooms, their side parts, then gates and the exit.
  std::vector<LabyrinthRect> Floors() const;
  // The rectangle around every floor.
  LabyrinthRect Bounds() const;
  const LabyrinthWay& Exit() const { return ways.back(); }
  // The navigation place of this area.
  std::string PlaceName() const { return LabyrinthPlace(index); }
};

struct LabyrinthPage {
  std::string name, nameEng;
};

class Labyrinth {
 public:
  static constexpr int kPages = 9;
  static constexpr int kAreas = 45;
  // Width of the walls standing around every floor.
  static constexpr float kWall = 1;

  std::vector<LabyrinthPage> pages;
  std::vector<LabyrinthArea> areas;

  // Reads the tables of `folder` (pages.tsv, areas.tsv, rooms.tsv, sides.tsv,
  // ways.tsv, monsters.tsv, hazards.tsv, summoners.tsv, finds.tsv). Throws DataTableError "file:line: what is
  // wrong" for a row that breaks the grammar.
  static Labyrinth Load(const std::filesystem::path& folder);
  static std::filesystem::path DefaultFolder();
  // The shipped labyrinth, read once.
  static const Labyrinth& Shipped();
};

}  // namespace game
