/*
 * Builds the playable objects of one labyrinth area from its plan: floors, walls, rooms with
 * doors, monsters, traps, ways and finds. The helpers work out plain geometry, such as wall strips
 * and standing spots, and Build turns it into objects under a single root that is returned
 * switched off. Where a navigation world exists, floors and door barriers are also registered with
 * it under the area's place name. Monsters and summoners come from the caller's callbacks, and
 * either callback may be empty.
 */
#include "campaign/labyrinth/AreaBuilder.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "campaign/run/Gate.h"
#include "campaign/run/NextStage.h"
#include "campaign/run/RoomCondition.h"
#include "campaign/story/Trigger.h"
#include "enemies/hazards/TrapBuilders.h"
#include "platform/render/look.h"
#include "spirits/drops/ElementFieldItems.h"
#include "platform/world/collider.h"
#include "platform/world/navigation_world.h"
#include "rewards/Miner.h"

namespace game {

namespace {

// Floors, walls and ways take the page's colours, darker further down.
engine::Color FloorColor(int page) {
  // Page 0 has a shade of 0.30 and page 4 one of 0.24; red sits slightly above it and blue
  // slightly below.
  const float shade = 0.30f - 0.015f * static_cast<float>(page);
  return {shade + 0.05f, shade, shade - 0.03f, 1};
}
constexpr engine::Color kWallColor{0.45f, 0.38f, 0.30f, 1};
constexpr engine::Color kDoorColor{0.65f, 0.20f, 0.18f, 1};
constexpr engine::Color kOpenColor{0.35f, 0.85f, 0.45f, 1};
constexpr engine::Color kGateColor{0.30f, 0.34f, 0.42f, 1};
constexpr engine::Color kExitColor{0.35f, 0.55f, 0.95f, 1};
constexpr float kVolumeHeight = 4;
// Between a closed door and the volume of the way behind it.
constexpr float kVolumeClearance = 1;
// The reach of a find lying on the floor.
constexpr float kFindRadius = 0.7f;
constexpr engine::Color kAxeColor{0.7f, 0.85f, 0.95f, 1};

// Gives the object a place and a look but no collider; what has to block or trigger gets one from
// Volume.
engine::GameObject& Box(engine::Engine& e, const char* name, engine::GameObject& parent, const LabyrinthRect& r,
                        engine::Color color, int order) {
  engine::GameObject& o = e.CreateObject(name, &parent);
  o.transform.SetPosition({r.CenterX(), 0, r.CenterZ()});
  engine::Look& look = o.AddComponent<engine::Look>();
  look.shape = engine::Look::Shape::Box;
  look.color = color;
  look.width = r.maxX - r.minX;
  look.depth = r.maxZ - r.minZ;
  look.order = order;
  return o;
}

// The box has no offset of its own, so the object must already stand at the rectangle's centre,
// where Box puts it.
void Volume(engine::GameObject& o, const LabyrinthRect& r, bool trigger) {
  engine::Collider& c = o.AddComponent<engine::Collider>();
  c.SetBox({r.maxX - r.minX, kVolumeHeight, r.maxZ - r.minZ});
  c.SetTrigger(trigger);
}

// One trigger volume over a room's floor and its side parts, around the
// object standing at the centre of the room's own floor.
void RoomVolume(engine::GameObject& o, const LabyrinthRoom& room) {
  std::vector<engine::ColliderBox> boxes;
  const float x = room.floor.CenterX(), z = room.floor.CenterZ();
  for (const LabyrinthRect& r : room.Parts()) {
    // Offsets are relative to the centre of the room's own floor: with that at x 10, a side part
    // centred on x 18 gets an offset of 8. The object must stand at that centre or the whole
    // volume shifts.
    boxes.push_back({{r.maxX - r.minX, kVolumeHeight, r.maxZ - r.minZ}, {r.CenterX() - x, 0, r.CenterZ() - z}});
  }
  engine::Collider& c = o.AddComponent<engine::Collider>();
  c.SetBoxes(boxes);
  c.SetTrigger(true);
}

// The stretches of [a, b] not covered by `cuts`.
std::vector<std::pair<float, float>> Subtract(float a, float b, std::vector<std::pair<float, float>> cuts) {
  // Sorting lets one sweep do the work, with `at` as the end of what is covered so far. For [0,
  // 10] and cuts 2 to 4 and 3 to 6, the sweep leaves 0 to 2, moves `at` to 4 and then 6, and ends
  // with 6 to 10.
  std::sort(cuts.begin(), cuts.end());
  std::vector<std::pair<float, float>> left;
  float at = a;
  for (auto [from, to] : cuts) {
    // Cuts wholly behind `at` or starting at b or later take nothing away, so callers may pass
    // cuts from anywhere on the line.
    if (to <= at || from >= b) continue;
    if (from > at) left.push_back({at, from});
    at = std::max(at, to);
  }
  if (at < b) left.push_back({at, b});
  return left;
}

}  // namespace

// For each side of each floor, the stretches where another floor adjoins are cut out, and a strip
// is laid along what remains. Strips lie outside the edge, so the floor keeps its full size.
std::vector<LabyrinthRect> AreaBuilder::Walls(const std::vector<LabyrinthRect>& floors) {
  const float t = Labyrinth::kWall;
  std::vector<LabyrinthRect> walls;
  for (size_t i = 0; i < floors.size(); ++i) {
    const LabyrinthRect& f = floors[i];
    // Side 0 south (z = minZ), 1 north (z = maxZ), 2 west (x = minX), 3 east (x = maxX).
    for (int side = 0; side < 4; ++side) {
      const bool alongX = side < 2;
      const float line = side == 0 ? f.minZ : side == 1 ? f.maxZ : side == 2 ? f.minX : f.maxX;
      const float a = alongX ? f.minX : f.minZ, b = alongX ? f.maxX : f.maxZ;
      std::vector<std::pair<float, float>> cuts;
      for (size_t j = 0; j < floors.size(); ++j) {
        if (j == i) continue;
        const LabyrinthRect& o = floors[j];
        // Edges are compared exactly. Two floors join only when they carry the same coordinate;
        // with the smallest gap between them, neither cuts an opening in the other's wall.
        const bool joins = side == 0 ? o.maxZ == line : side == 1 ? o.minZ == line : side == 2 ? o.maxX == line : o.minX == line;
        if (joins) cuts.push_back(alongX ? std::pair{o.minX, o.maxX} : std::pair{o.minZ, o.maxZ});
      }
      auto piece = [&](float from, float to) {
        if (alongX) return side == 0 ? LabyrinthRect{from, line - t, to, line} : LabyrinthRect{from, line, to, line + t};
        return side == 2 ? LabyrinthRect{line - t, from, line, to} : LabyrinthRect{line, from, line + t, to};
      };
      // A strip that merely touches a floor's edge should not count as lying on it, so the corner
      // tests depend on how Overlaps treats shared edges.
      auto onFloor = [&](const LabyrinthRect& r) {
        return std::any_of(floors.begin(), floors.end(), [&](const LabyrinthRect& f) { return f.Overlaps(r); });
      };
      for (auto [from, to] : Subtract(a, b, cuts)) {
        // Close the corners: a piece reaching a corner of the floor goes on
        // over the wall's width, unless another floor lies there.
        if (from == a && !onFloor(piece(from - t, from))) from -= t;
        // The far end works like the near one. With a wall width of 1, a lone floor from 0 to 10
        // gets a wall from -1 to 11, while an end made by a cut stays put so as not to narrow the
        // opening.
        if (to == b && !onFloor(piece(to, to + t))) to += t;
        walls.push_back(piece(from, to));
      }
    }
  }
  return walls;
}

// Fills rows of up to four from the north wall southwards, within the far half of the floor. For 6
// monsters on a floor 16 wide and 20 deep from the origin, there are 2 rows: x is 2, 6, 10 and 14,
// z is 17.5 and then 15, and the second row uses just the first two columns.
std::vector<engine::Vec3> AreaBuilder::MonsterSpots(const LabyrinthRect& floor, int count) {
  std::vector<engine::Vec3> spots;
  if (count <= 0) return spots;
  const int cols = std::min(count, 4);
  const int rows = (count + cols - 1) / cols;
  const float width = floor.maxX - floor.minX, depth = floor.maxZ - floor.minZ;
  const float top = floor.maxZ - 2.5f, bottom = floor.minZ + depth * 0.5f;
  // Rows stand 2.5 apart until they would pass the middle of the floor, then they close up. A
  // single row has no step, which also avoids dividing by zero.
  const float step = rows > 1 ? std::min(2.5f, (top - bottom) / static_cast<float>(rows - 1)) : 0;
  for (int i = 0; i < count; ++i) {
    const int c = i % cols, r = i / cols;
    spots.push_back({floor.minX + width * (static_cast<float>(c) + 0.5f) / static_cast<float>(cols), 0,
                     top - step * static_cast<float>(r)});
  }
  return spots;
}

std::vector<engine::Vec3> AreaBuilder::SideSpots(const LabyrinthRect& floor, int count) {
  std::vector<engine::Vec3> spots;
  if (count <= 0) return spots;
  // A grid over the whole part, a unit clear of its walls, its rows along
  // the longer side.
  const float width = floor.maxX - floor.minX, depth = floor.maxZ - floor.minZ;
  const bool wide = width >= depth;
  // One unit is taken off at both ends. A part no more than 2 units across ends up with 0, which
  // puts its spots on the centre line.
  const float along = std::max(0.0f, (wide ? width : depth) - 2), across = std::max(0.0f, (wide ? depth : width) - 2);
  // Aims at 1.5 units between neighbours. A part of 8 by 4 with 7 monsters has 6 units along,
  // hence 5 per row and 2 rows. The cap at `count` spreads a small group over the whole length,
  // and clamp needs the count to be at least 1, which the early return ensures.
  const int perRow = std::clamp(static_cast<int>(along / 1.5f) + 1, 1, count);
  const int rows = (count + perRow - 1) / perRow;
  for (int i = 0; i < count; ++i) {
    const float a = (static_cast<float>(i % perRow) + 0.5f) / static_cast<float>(perRow);
    const float b = (static_cast<float>(i / perRow) + 0.5f) / static_cast<float>(rows);
    const float x = wide ? a : b, z = wide ? b : a;
    spots.push_back({floor.CenterX() + (x - 0.5f) * (wide ? along : across), 0,
                     floor.CenterZ() + (z - 0.5f) * (wide ? across : along)});
  }
  return spots;
}

// One unit nearer the north wall than the first monster row, so the summoner stands behind the
// others.
engine::Vec3 AreaBuilder::SummonerSpot(const LabyrinthRect& floor) { return {floor.CenterX(), 0, floor.maxZ - 1.5f}; }

engine::GameObject& AreaBuilder::Build(engine::Engine& e, const LabyrinthArea& area, const Spawner& spawn,
                                       const SummonerSpawner& summon) {
  const std::string place = area.PlaceName();
  engine::NavigationWorld* nav = engine::NavigationWorld::Current();
  engine::GameObject& root = e.CreateObject(place);
  // Switched off before anything hangs under it, and nothing in Build switches it on again;
  // showing the area is left to the caller.
  root.SetActive(false);

  engine::GameObject& floorGroup = e.CreateObject("Floor", &root);
  // Five areas share a page, so indices 0 to 4 are page 0 and index 7 is page 1.
  const int page = area.index / 5;
  for (const LabyrinthRect& r : area.Floors()) {
    Box(e, "Ground", floorGroup, r, FloorColor(page), 0);
    if (nav) nav->AddPlaceFloorRect(place, r.minX, r.minZ, r.maxX, r.maxZ);
  }
  for (const LabyrinthRect& r : Walls(area.Floors())) {
    engine::GameObject& wall = Box(e, "Wall", floorGroup, r, kWallColor, 1);
    // Walls block through their solid collider. Navigation is not told of them here; it gets the
    // floor rectangles and the door barriers.
    wall.SetTag("Wall");
    Volume(wall, r, false);
  }

  engine::GameObject& start = e.CreateObject("Start", &root);
  start.transform.SetPosition({area.start.x, 0, area.start.z});

  engine::GameObject& rooms = e.CreateObject("Rooms", &root);
  for (size_t i = 0; i < area.rooms.size(); ++i) {
    const LabyrinthRoom& room = area.rooms[i];
    // Rooms and ways are paired by position, so the plan must hold a way for each room, in the
    // same order.
    const LabyrinthWay& way = area.ways[i];
    engine::GameObject& o = e.CreateObject("Room" + std::to_string(i), &rooms);
    o.transform.SetPosition({room.floor.CenterX(), 0, room.floor.CenterZ()});
    RoomVolume(o, room);
    RoomCondition& condition = o.AddComponent<RoomCondition>();

    // The door closes the mouth of the way after the room, on the side the
    // way leaves it by.
    const LabyrinthSide side = SideOf(room.floor, way.floor);
    const LabyrinthRect mouth = MouthOf(way.floor, side, kDoorDepth);
    engine::GameObject& door = Box(e, "Door", o, mouth, kDoorColor, 2);
    door.SetTag("Wall");
    Volume(door, mouth, false);
    if (nav) {
      const engine::NavBarrier barrier = nav->AddBarrierRect(place, mouth.minX, mouth.minZ, mouth.maxX, mouth.maxZ);
      // The barrier handle is captured by value because it outlives this loop. The world is looked
      // up again at call time, so the call does nothing once there is no current world. Open means
      // not blocked, hence the negation.
      condition.setWayOpen = [barrier](bool open) {
        if (engine::NavigationWorld* world = engine::NavigationWorld::Current()) world->SetBlocked(barrier, !open);
      };
    }
    engine::GameObject& opend = e.CreateObject("Opend", &o);
    engine::Look& mark = opend.AddComponent<engine::Look>();
    mark.shape = engine::Look::Shape::Ring;
    mark.color = kOpenColor;
    // The ring spans the way across its direction of travel: x for a way going north or south, z
    // for east or west. A way with no clear side counts as north, as it does for the volumes
    // below.
    const bool acrossX = side == LabyrinthSide::North || side == LabyrinthSide::South || side == LabyrinthSide::None;
    mark.width = acrossX ? way.floor.maxX - way.floor.minX : way.floor.maxZ - way.floor.minZ;
    mark.order = 3;
    // The mark starts out shifted along z by the hidden offset, while NextGate below stands on the
    // exact point of the way.
    opend.transform.SetPosition({room.way.x, 0.5f, room.way.z - RoomCondition::kHiddenOffset});
    engine::GameObject& spot = e.CreateObject("NextGate", &o);
    spot.transform.SetPosition({room.way.x, 0, room.way.z});
    // Created empty; the callbacks below are handed the room object, not this one.
    e.CreateObject("Monsters", &o);

    if (spawn) {
      // Each part's groups stand together: over the far half of the room's
      // own floor, over the whole of a side part.
      const size_t parts = room.sides.size() + 1;
      std::vector<int> total(parts, 0);
      // Part 0 is the room's own floor and part p is sides[p - 1], so a group's part must lie
      // between 0 and the number of sides. Totals are needed first because the layout of the spots
      // depends on the full count.
      for (const LabyrinthMonsters& group : room.monsters) total[static_cast<size_t>(group.part)] += group.count;
      std::vector<std::vector<engine::Vec3>> spots{MonsterSpots(room.floor, total[0])};
      for (size_t p = 1; p < parts; ++p) spots.push_back(SideSpots(room.sides[p - 1].floor, total[p]));
      // A running position per part keeps groups from sharing spots: groups of 3 and 2 in part 0
      // take spots 0 to 2 and then 3 to 4.
      std::vector<size_t> next(parts, 0);
      for (const LabyrinthMonsters& group : room.monsters) {
        const size_t p = static_cast<size_t>(group.part);
        for (int n = 0; n < group.count; ++n) spawn(group.kind, o, spots[p][next[p]++]);
      }
    }
    if (summon && room.summoner) summon(room.summoner->summonee, o, SummonerSpot(room.floor));
    engine::GameObject& traps = e.CreateObject("Traps", &o);
    for (const LabyrinthHazard& h : room.hazards) {
      const engine::Vec3 at{h.at.x, 0, h.at.z};
      switch (h.trap) {
        case LabyrinthTrap::Laser:
          BuildLaserTrap(e, &traps, at, h.value, h.size);
          break;
        case LabyrinthTrap::Skull:
          BuildSkullTrap(e, &traps, at, h.value, h.size);
          break;
        case LabyrinthTrap::Floor:
          // The trap's one size serves for both x and z, and its value loses any fraction in the
          // cast.
          BuildTrapFloor(e, &traps, at, {h.size, 0, h.size}, static_cast<int>(h.value));
          break;
      }
    }
  }

  // The area's story starts in its first room.
  if (Trigger::HasStory(area.index) && !area.rooms.empty()) {
    const LabyrinthRoom& first = area.rooms.front();
    engine::GameObject& story = e.CreateObject(Trigger::kObjectName, &root);
    story.transform.SetPosition({first.floor.CenterX(), 0, first.floor.CenterZ()});
    // RoomVolume measures from the centre of the room's own floor, which is why the story object
    // is placed there first; the trigger then covers the side parts too.
    RoomVolume(story, first);
    story.AddComponent<Trigger>();
  }

  engine::GameObject& ways = e.CreateObject("Ways", &root);
  for (const LabyrinthWay& way : area.ways) {
    // The volume starts a little past the door, so that a hero waiting at a
    // closed door is not yet in it.
    LabyrinthRect volume = way.floor;
    const float past = kDoorDepth + kVolumeClearance;
    // The near end depends on the side the way leaves its room by, so that end alone is moved and
    // the far end stays.
    switch (SideOf(area.rooms[static_cast<size_t>(way.after)].floor, way.floor)) {
      case LabyrinthSide::North:
      case LabyrinthSide::None:
        // At least 1 unit of volume is kept on a short way. With a shift of 2, a way from z 20 to
        // 30 starts at 22, but one from 20 to 22 starts at 21.
        volume.minZ = std::min(volume.maxZ - 1, volume.minZ + past);
        break;
      case LabyrinthSide::South:
        volume.maxZ = std::max(volume.minZ + 1, volume.maxZ - past);
        break;
      case LabyrinthSide::East:
        volume.minX = std::min(volume.maxX - 1, volume.minX + past);
        break;
      case LabyrinthSide::West:
        volume.maxX = std::max(volume.minX + 1, volume.maxX - past);
        break;
    }
    // Built from the shortened volume, so the look and the trigger cover the same ground.
    engine::GameObject& o = Box(e, way.exit ? "Exit" : "Gate", ways, volume, way.exit ? kExitColor : kGateColor, 1);
    Volume(o, volume, true);
    if (way.exit) {
      o.AddComponent<NextStage>();
    } else {
      o.AddComponent<Gate>();
    }
  }

  // What lies to be found, under the area: shown with it.
  for (const LabyrinthRoom& room : area.rooms) {
    for (const LabyrinthFind& f : room.finds) {
      if (f.kind == LabyrinthFindKind::Spirit) {
        engine::GameObject& spot = e.CreateObject("SpiritDrop", &root);
        spot.transform.SetPosition({f.at.x, 0.5f, f.at.z});
        spot.AddComponent<ElementDropSpot>();
        continue;
      }
      // Any find that is not a spirit becomes the axe, so a new kind needs its own branch above.
      engine::GameObject& find = e.CreateObject(kAxeObject, &root);
      find.transform.SetPosition({f.at.x, 0, f.at.z});
      engine::Look& look = find.AddComponent<engine::Look>();
      look.shape = engine::Look::Shape::Disc;
      look.color = kAxeColor;
      // Look takes a full width and the sphere a radius; doubling makes the disc 1.4 wide,
      // matching the reach of the trigger.
      look.width = 2 * kFindRadius;
      look.order = 6;
      engine::Collider& reach = find.AddComponent<engine::Collider>();
      reach.SetSphere(kFindRadius);
      reach.SetTrigger(true);
      find.AddComponent<AxePickup>();
    }
  }
  return root;
}

}  // namespace game
