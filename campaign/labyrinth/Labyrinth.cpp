/*
 * Loads nine tab-separated tables into one Labyrinth tree of pages and areas, with rooms, side
 * parts, ways, monsters, traps, summoners and finds hanging below the areas. Each reader walks its
 * table row by row, looks up the parent that an earlier reader stored, checks the row against what
 * is already there and appends it. The vectors double as counters: a numbered row must name the
 * next free index, so an index found in the tables is also a position in the vector. Area
 * coordinates turn from origin-relative into world positions while they are read. The methods
 * after the readers gather the floors of a finished tree, and they count on the guarantees made
 * here, such as at least one room in an area.
 */
#include "campaign/labyrinth/Labyrinth.h"

#include <algorithm>

#include "core/record/DataTable.h"
#include "enemies/units/UnitTable.h"

namespace game {

namespace {

// Every count, size and time a labyrinth table holds is bounded (data/README.md):
// an area's origin within 4000 units of the world's, everything in an area
// within 512 units of its origin, at most 16 rooms an area, 50 monsters a row
// and 100 a room, 16 traps a room, a trap's rest at most 60 s and its size 64.
constexpr IntRange kOrigin{.min = -4000, .max = 4000};
constexpr IntRange kInArea{.min = -512, .max = 512};
constexpr IntRange kRooms{.min = 0, .max = 15};
// At most 8 side parts a room, numbered from 1 (0 is the room's own floor).
constexpr int kSideParts = 8;
// Part 0 is allowed here because a monster group may stand on the room's own floor; the side part
// table itself reads its numbers from 1.
constexpr IntRange kPart{.min = 0, .max = kSideParts};
constexpr IntRange kGroup{.min = 1, .max = 50};
constexpr int kMonstersInRoom = 100;
constexpr size_t kTrapsInRoom = 16;
constexpr float kTrapRest = 60, kTrapSize = 64;
constexpr IntRange kDrain{.min = 1, .max = 10000};
// A unit kind: a row of units.tsv.
constexpr IntRange kUnitKind{.min = 0, .max = UnitTable::kKinds - 1};

// Callers index labyrinth.areas with the result unchecked, so a bad number has to end in Fail, and
// the areas must be complete before this is called.
int AreaOf(const DataTable::Row& row, const Labyrinth& labyrinth) {
  const int area = row.Int("area");
  if (area < 0 || area >= static_cast<int>(labyrinth.areas.size())) row.Fail("no area " + std::to_string(area) + " in areas.tsv");
  return area;
}

// The range check applies to the written, relative numbers; the origin is added afterwards. With
// origin 100, a written minX of -8 and maxX of 8 become 92 and 108. All values are whole and stay
// within 4512 of zero, so the floats are exact, and SideOf can compare touching edges with ==.
LabyrinthRect RectOf(const DataTable::Row& row, const LabyrinthArea& area) {
  LabyrinthRect r{static_cast<float>(row.Int("minX", kInArea)), static_cast<float>(row.Int("minZ", kInArea)),
                  static_cast<float>(row.Int("maxX", kInArea)), static_cast<float>(row.Int("maxZ", kInArea))};
  // Equal bounds fail too, so no stored floor has zero width or depth.
  if (!(r.minX < r.maxX) || !(r.minZ < r.maxZ)) row.Fail("a rectangle needs min below max");
  r.minX += area.originX;
  r.maxX += area.originX;
  r.minZ += area.originZ;
  r.maxZ += area.originZ;
  return r;
}

// The reference points into area.rooms and would dangle if a room were appended later; the readers
// that use it run after all rooms are in.
LabyrinthRoom& RoomOf(const DataTable::Row& row, LabyrinthArea& area) {
  const int room = row.Int("room");
  if (room < 0 || room >= static_cast<int>(area.rooms.size())) {
    row.Fail("area " + std::to_string(area.index) + " has no room " + std::to_string(room));
  }
  return area.rooms[static_cast<size_t>(room)];
}

void ReadPages(const std::filesystem::path& folder, Labyrinth& labyrinth) {
  DataTable table = DataTable::Load(folder / "pages.tsv");
  for (const DataTable::Row& row : table.rows()) {
    const int page = row.Int("page");
    // Comparing with the size so far refuses gaps, duplicates and swapped rows in one test: after
    // pages 0 and 1 only page 2 is accepted.
    if (page != static_cast<int>(labyrinth.pages.size())) {
      row.Fail("page must be " + std::to_string(labyrinth.pages.size()) + ", the row's position");
    }
    // A tenth row numbered 9 passes the position test above and is stopped here.
    if (page >= Labyrinth::kPages) row.Fail("the map has 9 pages, 0 to 8");
    labyrinth.pages.push_back({row.NonEmpty("name"), row.NonEmpty("nameEng")});
  }
  // The loop has already refused a surplus, so only too few rows can fail here.
  if (labyrinth.pages.size() != Labyrinth::kPages) table.Fail(table.lastLine(), "the map needs 9 pages");
}

void ReadAreas(const std::filesystem::path& folder, Labyrinth& labyrinth) {
  DataTable table = DataTable::Load(folder / "areas.tsv");
  for (const DataTable::Row& row : table.rows()) {
    const int index = row.Int("area");
    if (index != static_cast<int>(labyrinth.areas.size())) {
      row.Fail("area must be " + std::to_string(labyrinth.areas.size()) + ", the row's position");
    }
    if (index >= Labyrinth::kAreas) row.Fail("the labyrinth has 45 areas, 0 to 44");
    LabyrinthArea area;
    area.index = index;
    area.name = row.NonEmpty("name");
    area.nameEng = row.NonEmpty("nameEng");
    area.originX = static_cast<float>(row.Int("x", kOrigin));
    area.originZ = static_cast<float>(row.Int("z", kOrigin));
    area.start = {area.originX + static_cast<float>(row.Int("startX", kInArea)),
                  area.originZ + static_cast<float>(row.Int("startZ", kInArea))};
    // Kept so that later checks on a whole area, which have no row of their own to blame, can
    // still name a place in the tables.
    area.where = row.Where();
    labyrinth.areas.push_back(std::move(area));
  }
  if (labyrinth.areas.size() != Labyrinth::kAreas) table.Fail(table.lastLine(), "the labyrinth needs 45 areas");
}

void ReadRooms(const std::filesystem::path& folder, Labyrinth& labyrinth) {
  DataTable table = DataTable::Load(folder / "rooms.tsv");
  for (const DataTable::Row& row : table.rows()) {
    LabyrinthArea& area = labyrinth.areas[static_cast<size_t>(AreaOf(row, labyrinth))];
    const int room = row.Int("room", kRooms);
    // Each area counts its own rooms, so rows of different areas may be mixed as long as each
    // area's rooms come in order. Together with kRooms this caps an area at 16 rooms.
    if (room != static_cast<int>(area.rooms.size())) {
      row.Fail("room must be " + std::to_string(area.rooms.size()) + ": rooms of an area count from 0 in order");
    }
    LabyrinthRoom r;
    r.floor = RectOf(row, area);
    r.way = {area.originX + static_cast<float>(row.Int("wayX", kInArea)),
             area.originZ + static_cast<float>(row.Int("wayZ", kInArea))};
    r.where = row.Where();
    area.rooms.push_back(std::move(r));
  }
  // A roomless area would slip through the way count in ReadWays as 0 equal to 0, and then
  // Bounds() and Exit() would read from empty vectors.
  for (const LabyrinthArea& area : labyrinth.areas) {
    if (area.rooms.empty()) throw DataTableError(area.where + ": area " + std::to_string(area.index) + " has no room in rooms.tsv");
  }
}

void ReadSides(const std::filesystem::path& folder, Labyrinth& labyrinth) {
  DataTable table = DataTable::Load(folder / "sides.tsv");
  for (const DataTable::Row& row : table.rows()) {
    LabyrinthArea& area = labyrinth.areas[static_cast<size_t>(AreaOf(row, labyrinth))];
    LabyrinthRoom& room = RoomOf(row, area);
    const int part = row.Int("part", {.min = 1, .max = kSideParts});
    // Side part n is stored at index n - 1, so with two parts present the next row must say 3.
    if (part != static_cast<int>(room.sides.size()) + 1) {
      row.Fail("part must be " + std::to_string(room.sides.size() + 1) +
               ": the side parts of a room count from 1 in order");
    }
    room.sides.push_back({RectOf(row, area), row.Where()});
  }
}

void ReadWays(const std::filesystem::path& folder, Labyrinth& labyrinth) {
  DataTable table = DataTable::Load(folder / "ways.tsv");
  for (const DataTable::Row& row : table.rows()) {
    LabyrinthArea& area = labyrinth.areas[static_cast<size_t>(AreaOf(row, labyrinth))];
    const bool exit = row.Enum<bool>("kind", {{"gate", false}, {"exit", true}});
    const int after = row.Int("after");
    if (after != static_cast<int>(area.ways.size())) {
      row.Fail("after must be " + std::to_string(area.ways.size()) + ": one way after each room, in room order");
    }
    const int last = static_cast<int>(area.rooms.size()) - 1;
    if (after > last) row.Fail("area " + std::to_string(area.index) + " has no room " + std::to_string(after));
    // In an area of three rooms, the ways after rooms 0 and 1 must be gates and the one after room
    // 2 the exit.
    if (exit != (after == last)) row.Fail("the way after the last room is the exit, every other one a gate");
    area.ways.push_back({exit, after, RectOf(row, area), row.Where()});
  }
  // The loop above can't notice ways missing at the end. Once the counts match, ways[i] follows
  // room i and the last entry is the exit, which Exit() relies on.
  for (const LabyrinthArea& area : labyrinth.areas) {
    if (area.ways.size() != area.rooms.size()) {
      throw DataTableError(area.where + ": area " + std::to_string(area.index) +
                           " needs a gate after every room but the last and an exit after the last in ways.tsv");
    }
  }
}

void ReadMonsters(const std::filesystem::path& folder, Labyrinth& labyrinth) {
  DataTable table = DataTable::Load(folder / "monsters.tsv");
  for (const DataTable::Row& row : table.rows()) {
    LabyrinthArea& area = labyrinth.areas[static_cast<size_t>(AreaOf(row, labyrinth))];
    LabyrinthRoom& room = RoomOf(row, area);
    const int kind = row.Int("kind", kUnitKind);
    const int count = row.Int("count", kGroup);
    const int part = row.Int("part", kPart);
    // Part 0 always passes; other numbers need the room's side parts to be loaded already.
    if (part > static_cast<int>(room.sides.size())) {
      row.Fail("room " + row.Text("room") + " has no side part " + std::to_string(part) + " in sides.tsv");
    }
    // The limit covers the room's groups together. With groups of 50 and 40 stored, a row of 10
    // makes exactly 100 and is accepted, while 11 fails.
    int inRoom = count;
    for (const LabyrinthMonsters& group : room.monsters) inRoom += group.count;
    if (inRoom > kMonstersInRoom) {
      row.Fail("room " + row.Text("room") + " would hold " + std::to_string(inRoom) + " monsters, more than " +
               std::to_string(kMonstersInRoom));
    }
    room.monsters.push_back({kind, count, part, row.Where()});
  }
}

void ReadHazards(const std::filesystem::path& folder, Labyrinth& labyrinth) {
  DataTable table = DataTable::Load(folder / "hazards.tsv");
  for (const DataTable::Row& row : table.rows()) {
    LabyrinthArea& area = labyrinth.areas[static_cast<size_t>(AreaOf(row, labyrinth))];
    LabyrinthRoom& room = RoomOf(row, area);
    LabyrinthHazard h;
    h.trap = row.Enum<LabyrinthTrap>(
        "trap", {{"laser", LabyrinthTrap::Laser}, {"skull", LabyrinthTrap::Skull}, {"floor", LabyrinthTrap::Floor}});
    h.at = {area.originX + static_cast<float>(row.Int("x", kInArea)),
            area.originZ + static_cast<float>(row.Int("z", kInArea))};
    // The point is already in world units, like the floors it is tested against. Side parts count,
    // and so do points exactly on an edge.
    if (!room.Contains(h.at.x, h.at.z)) row.Fail("the trap stands off the floor of room " + row.Text("room"));
    // The same column has two meanings, so its bounds depend on the trap: a whole number from 1 to
    // 10000 for a floor trap, a positive value limited by kTrapRest for the others.
    if (h.trap == LabyrinthTrap::Floor) {
      h.value = static_cast<float>(row.Int("value", kDrain));
    } else {
      h.value = row.Positive("value", kTrapRest);
    }
    h.size = row.Positive("size", kTrapSize);
    // Tested before the append, so the sixteenth trap goes in and the seventeenth fails.
    if (room.hazards.size() >= kTrapsInRoom) row.Fail("room " + row.Text("room") + " has more than 16 traps");
    h.where = row.Where();
    room.hazards.push_back(std::move(h));
  }
}

void ReadSummoners(const std::filesystem::path& folder, Labyrinth& labyrinth) {
  DataTable table = DataTable::Load(folder / "summoners.tsv");
  for (const DataTable::Row& row : table.rows()) {
    LabyrinthArea& area = labyrinth.areas[static_cast<size_t>(AreaOf(row, labyrinth))];
    LabyrinthRoom& room = RoomOf(row, area);
    if (room.summoner) row.Fail("room " + row.Text("room") + " already has a summoner");
    room.summoner = LabyrinthSummoner{row.Int("summonee", kUnitKind), row.Where()};
  }
}

void ReadFinds(const std::filesystem::path& folder, Labyrinth& labyrinth) {
  DataTable table = DataTable::Load(folder / "finds.tsv");
  // One flag for the whole table, so a second axe fails even in another area. A table without an
  // axe is accepted, and spirits are not counted.
  bool axe = false;
  for (const DataTable::Row& row : table.rows()) {
    LabyrinthArea& area = labyrinth.areas[static_cast<size_t>(AreaOf(row, labyrinth))];
    LabyrinthRoom& room = RoomOf(row, area);
    LabyrinthFind f;
    f.kind = row.Enum<LabyrinthFindKind>("find", {{"axe", LabyrinthFindKind::Axe}, {"spirit", LabyrinthFindKind::Spirit}});
    if (f.kind == LabyrinthFindKind::Axe) {
      if (axe) row.Fail("the labyrinth holds one mithril axe");
      axe = true;
    }
    f.at = {area.originX + static_cast<float>(row.Int("x", kInArea)),
            area.originZ + static_cast<float>(row.Int("z", kInArea))};
    if (!room.Contains(f.at.x, f.at.z)) row.Fail("the find lies off the floor of room " + row.Text("room"));
    f.where = row.Where();
    room.finds.push_back(std::move(f));
  }
}

}  // namespace

// Index 0 is the room's own floor and index n its side part n, the same numbering as
// LabyrinthMonsters::part.
std::vector<LabyrinthRect> LabyrinthRoom::Parts() const {
  std::vector<LabyrinthRect> parts{floor};
  for (const LabyrinthSidePart& side : sides) parts.push_back(side.floor);
  return parts;
}

bool LabyrinthRoom::Contains(float x, float z) const {
  if (floor.Contains(x, z)) return true;
  return std::any_of(sides.begin(), sides.end(), [x, z](const LabyrinthSidePart& s) { return s.floor.Contains(x, z); });
}

// Grouped by type across the area, not room by room: entry i is the floor of room i for the first
// rooms.size() entries, then come all side parts, then the ways.
std::vector<LabyrinthRect> LabyrinthArea::Floors() const {
  std::vector<LabyrinthRect> floors;
  for (const LabyrinthRoom& room : rooms) floors.push_back(room.floor);
  for (const LabyrinthRoom& room : rooms) {
    for (const LabyrinthSidePart& side : room.sides) floors.push_back(side.floor);
  }
  for (const LabyrinthWay& way : ways) floors.push_back(way.floor);
  return floors;
}

// Needs at least one floor, since front() of an empty vector is undefined; loaded areas have one.
// Starting from a real floor rather than from zeros keeps the world origin out of the box.
LabyrinthRect LabyrinthArea::Bounds() const {
  std::vector<LabyrinthRect> floors = Floors();
  LabyrinthRect b = floors.front();
  for (const LabyrinthRect& r : floors) {
    b.minX = std::min(b.minX, r.minX);
    b.minZ = std::min(b.minZ, r.minZ);
    b.maxX = std::max(b.maxX, r.maxX);
    b.maxZ = std::max(b.maxZ, r.maxZ);
  }
  return b;
}

// The order matters: areas before rooms, rooms before everything that looks one up, and sides
// before monsters, hazards and finds, which test against side parts. A failure throws out of here,
// so the caller never receives a half-filled labyrinth.
Labyrinth Labyrinth::Load(const std::filesystem::path& folder) {
  Labyrinth labyrinth;
  ReadPages(folder, labyrinth);
  ReadAreas(folder, labyrinth);
  ReadRooms(folder, labyrinth);
  ReadSides(folder, labyrinth);
  ReadWays(folder, labyrinth);
  ReadMonsters(folder, labyrinth);
  ReadHazards(folder, labyrinth);
  ReadSummoners(folder, labyrinth);
  ReadFinds(folder, labyrinth);
  return labyrinth;
}

std::filesystem::path Labyrinth::DefaultFolder() { return DataDir() / "labyrinth"; }

// The static is built on the first call, and the reference stays valid until the program shuts
// down. If loading throws, nothing is kept and the next call tries again.
const Labyrinth& Labyrinth::Shipped() {
  static const Labyrinth labyrinth = Load(DefaultFolder());
  return labyrinth;
}

}  // namespace game
