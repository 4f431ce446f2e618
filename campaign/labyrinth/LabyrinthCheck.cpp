#include "campaign/labyrinth/LabyrinthCheck.h"

#include <algorithm>
#include <sstream>

#include "enemies/units/UnitTable.h"
#include "platform/runtime/engine.h"
#include "platform/world/nav_agent.h"
#include "platform/world/navigation_world.h"

namespace game {

namespace {

std::string Point(float x, float z) {
  std::ostringstream out;
  out << "(" << x << ", " << z << ")";
  return out.str();
}

// How far from the mesh a spot may stand and still count as on it.
constexpr float kOnMesh = 0.5f;
// A side part is 2 units each way at least, and its opening into the room 3
// units wide at least: the hero, the units and the enemies pass it.
constexpr float kSideLeast = 2, kOpening = 3;

void CheckOverlaps(const Labyrinth& labyrinth, const std::vector<PlaceRect>& places, std::vector<std::string>& out) {
  const auto& areas = labyrinth.areas;
  for (size_t i = 0; i < areas.size(); ++i) {
    // Walls stand around the floors: keep them apart too.
    const LabyrinthRect mine = areas[i].Bounds().Grown(Labyrinth::kWall);
    for (size_t j = 0; j < i; ++j) {
      if (mine.Overlaps(areas[j].Bounds().Grown(Labyrinth::kWall))) {
        out.push_back(areas[i].where + ": area " + std::to_string(i) + " overlaps area " + std::to_string(j));
      }
    }
    for (const PlaceRect& p : places) {
      if (p.kind == "start") continue;
      if (mine.Overlaps({p.minX, p.minZ, p.maxX, p.maxZ})) {
        out.push_back(areas[i].where + ": area " + std::to_string(i) + " overlaps " + p.place + " (" + p.name + ")");
      }
    }
  }
}

void CheckSpots(const LabyrinthArea& area, std::vector<std::string>& out) {
  if (!area.rooms.front().floor.Contains(area.start.x, area.start.z)) {
    out.push_back(area.where + ": start spot " + Point(area.start.x, area.start.z) + " is not in room 0");
  }
  for (size_t r = 0; r < area.rooms.size(); ++r) {
    const LabyrinthRoom& room = area.rooms[r];
    if (!room.floor.Contains(room.way.x, room.way.z)) {
      out.push_back(room.where + ": way-on spot " + Point(room.way.x, room.way.z) + " is not on the room's floor");
    }
  }
}

// A way's door closes the side where it meets the room before it, and a gate
// leads into the next room: each way lies against both along a stretch.
void CheckWays(const LabyrinthArea& area, std::vector<std::string>& out) {
  for (size_t w = 0; w < area.ways.size(); ++w) {
    const LabyrinthWay& way = area.ways[w];
    if (SideOf(area.rooms[w].floor, way.floor) == LabyrinthSide::None) {
      out.push_back(way.where + ": the way does not meet a side of room " + std::to_string(w));
    }
    if (!way.exit && w + 1 < area.rooms.size() &&
        SideOf(area.rooms[w + 1].floor, way.floor) == LabyrinthSide::None) {
      out.push_back(way.where + ": the gate does not meet a side of room " + std::to_string(w + 1));
    }
  }
}

// The stretch along which `b` lies against a side of `a` (0 when it does not).
float Shared(const LabyrinthRect& a, const LabyrinthRect& b) {
  switch (SideOf(a, b)) {
    case LabyrinthSide::North:
    case LabyrinthSide::South:
      return std::min(a.maxX, b.maxX) - std::max(a.minX, b.minX);
    case LabyrinthSide::East:
    case LabyrinthSide::West:
      return std::min(a.maxZ, b.maxZ) - std::max(a.minZ, b.minZ);
    case LabyrinthSide::None:
      break;
  }
  return 0;
}

// A side part joins its room through an opening wide enough to walk
// through (on the room's floor or an earlier side part of the room), lies on
// no other floor, and keeps a wall's width from every floor of the other rooms and
// from the ways, so that no opening leads round a door into them.
void CheckSides(const LabyrinthArea& area, std::vector<std::string>& out) {
  for (size_t r = 0; r < area.rooms.size(); ++r) {
    const LabyrinthRoom& room = area.rooms[r];
    for (size_t k = 0; k < room.sides.size(); ++k) {
      const LabyrinthSidePart& side = room.sides[k];
      const LabyrinthRect& f = side.floor;
      if (f.maxX - f.minX < kSideLeast || f.maxZ - f.minZ < kSideLeast) {
        out.push_back(side.where + ": the side part is narrower than 2 units");
      }
      float opening = Shared(room.floor, f);
      for (size_t j = 0; j < k; ++j) opening = std::max(opening, Shared(room.sides[j].floor, f));
      if (opening < kOpening) {
        out.push_back(side.where + ": the side part does not meet room " + std::to_string(r) +
                      " (nor an earlier side part of it) along 3 units or more");
      }
      for (size_t o = 0; o < area.rooms.size(); ++o) {
        const std::vector<LabyrinthRect> parts = area.rooms[o].Parts();
        for (size_t p = 0; p < parts.size(); ++p) {
          if (o == r && p == k + 1) continue;
          const std::string what = p == 0 ? "room " + std::to_string(o) : "side part " + std::to_string(p) + " of room " + std::to_string(o);
          if (f.Overlaps(parts[p])) {
            out.push_back(side.where + ": the side part lies on the floor of " + what);
          } else if (o != r && f.Grown(Labyrinth::kWall).Overlaps(parts[p])) {
            out.push_back(side.where + ": the side part lies against " + what + ", with no wall between");
          }
        }
      }
      for (size_t w = 0; w < area.ways.size(); ++w) {
        const LabyrinthRect& way = area.ways[w].floor;
        const std::string what = (area.ways[w].exit ? "the exit after room " : "the gate after room ") + std::to_string(w);
        if (f.Overlaps(way)) {
          out.push_back(side.where + ": the side part lies on the floor of " + what);
        } else if (f.Grown(Labyrinth::kWall).Overlaps(way)) {
          out.push_back(side.where + ": the side part lies against " + what + ", with no wall between");
        }
      }
    }
  }
}

void CheckKinds(const LabyrinthArea& area, const LabyrinthCheck::KindExists& kindExists,
                std::vector<std::string>& out) {
  for (const LabyrinthRoom& room : area.rooms) {
    for (const LabyrinthMonsters& group : room.monsters) {
      if (!kindExists(group.kind)) out.push_back(group.where + ": no unit kind " + std::to_string(group.kind));
    }
    if (room.summoner && !kindExists(room.summoner->summonee)) {
      out.push_back(room.summoner->where + ": no unit kind " + std::to_string(room.summoner->summonee));
    }
  }
}

// Each area alone on a mesh of its own: its way-on spots on the mesh and its
// exit joined to its start.
void CheckWalks(const Labyrinth& labyrinth, std::vector<std::string>& out) {
  engine::Engine e;
  engine::NavigationWorld nav(e);
  for (const LabyrinthArea& area : labyrinth.areas) {
    const std::string place = area.PlaceName();
    for (const LabyrinthRect& r : area.Floors()) nav.AddPlaceFloorRect(place, r.minX, r.minZ, r.maxX, r.maxZ);
  }
  // Every area's tiles in one build (made side by side); an area's tiles hold
  // only its own floor, as the overlap check keeps the areas apart.
  std::vector<std::string> places;
  for (const LabyrinthArea& area : labyrinth.areas) places.push_back(area.PlaceName());
  const std::vector<bool> built = nav.BuildPlaces(places);
  engine::GameObject& walker = e.CreateObject("Walker");
  engine::NavAgent& agent = walker.AddComponent<engine::NavAgent>();
  for (size_t a = 0; a < labyrinth.areas.size(); ++a) {
    const LabyrinthArea& area = labyrinth.areas[a];
    if (!built[a]) {
      out.push_back(area.where + ": area " + std::to_string(area.index) + " has no walkable floor");
      continue;
    }
    for (const LabyrinthRoom& room : area.rooms) {
      engine::NavMeshHit hit;
      if (!nav.SamplePosition({room.way.x, 0, room.way.z}, kOnMesh, hit)) {
        out.push_back(room.where + ": way-on spot " + Point(room.way.x, room.way.z) + " is not on the walkable floor");
      }
    }
    agent.SetEnabled(false);
    walker.transform.SetPosition({area.start.x, 0, area.start.z});
    agent.SetEnabled(true);
    const LabyrinthWay& exit = area.Exit();
    if (!agent.isOnNavMesh()) {
      out.push_back(area.where + ": start spot " + Point(area.start.x, area.start.z) + " is not on the walkable floor");
    } else if (!agent.SetDestination({exit.floor.CenterX(), 0, exit.floor.CenterZ()})) {
      out.push_back(exit.where + ": the exit cannot be reached from the start spot of area " +
                    std::to_string(area.index));
    }
  }
}

}  // namespace

std::vector<std::string> LabyrinthCheck::Check(const Labyrinth& labyrinth, const std::vector<PlaceRect>& places,
                                               const KindExists& kindExists) {
  std::vector<std::string> out;
  CheckOverlaps(labyrinth, places, out);
  for (const LabyrinthArea& area : labyrinth.areas) {
    CheckSpots(area, out);
    CheckWays(area, out);
    CheckSides(area, out);
    CheckKinds(area, kindExists, out);
  }
  CheckWalks(labyrinth, out);
  return out;
}

DataProblems LabyrinthCheck::CheckShipped() {
  DataProblems problems;
  Labyrinth labyrinth;
  std::vector<PlaceRect> places;
  std::vector<UnitKind> kinds;
  // The places' and the units' own loads are their tables' problems.
  DataProblems ignored;
  if (!TryLoad(problems, [&] { labyrinth = Labyrinth::Load(Labyrinth::DefaultFolder()); }) ||
      !TryLoad(ignored, [&] { places = Places::Load(Places::DefaultFile()); }) ||
      !TryLoad(ignored, [&] { kinds = UnitTable::Load(UnitTable::DefaultFile()); }))
    return problems;
  return Check(labyrinth, places, [&](int kind) { return kind >= 0 && kind < static_cast<int>(kinds.size()); });
}

}  // namespace game
