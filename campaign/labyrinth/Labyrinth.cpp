#include "campaign/labyrinth/Labyrinth.h"

#include <algorithm>

#include "core/record/DataTable.h"

namespace game {

namespace {

int AreaOf(const DataTable::Row& row, const Labyrinth& labyrinth) {
  const int area = row.Int("area");
  if (area < 0 || area >= static_cast<int>(labyrinth.areas.size())) row.Fail("no area " + std::to_string(area) + " in areas.tsv");
  return area;
}

LabyrinthRect RectOf(const DataTable::Row& row, const LabyrinthArea& area) {
  LabyrinthRect r{static_cast<float>(row.Int("minX")), static_cast<float>(row.Int("minZ")),
                  static_cast<float>(row.Int("maxX")), static_cast<float>(row.Int("maxZ"))};
  if (!(r.minX < r.maxX) || !(r.minZ < r.maxZ)) row.Fail("a rectangle needs min below max");
  r.minX += area.originX;
  r.maxX += area.originX;
  r.minZ += area.originZ;
  r.maxZ += area.originZ;
  return r;
}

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
    if (page != static_cast<int>(labyrinth.pages.size())) {
      row.Fail("page must be " + std::to_string(labyrinth.pages.size()) + ", the row's position");
    }
    if (page >= Labyrinth::kPages) row.Fail("the map has 9 pages, 0 to 8");
    labyrinth.pages.push_back({row.NonEmpty("name"), row.NonEmpty("nameEng")});
  }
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
    area.originX = static_cast<float>(row.Int("x"));
    area.originZ = static_cast<float>(row.Int("z"));
    area.start = {area.originX + static_cast<float>(row.Int("startX")),
                  area.originZ + static_cast<float>(row.Int("startZ"))};
    area.where = row.Where();
    labyrinth.areas.push_back(std::move(area));
  }
  if (labyrinth.areas.size() != Labyrinth::kAreas) table.Fail(table.lastLine(), "the labyrinth needs 45 areas");
}

void ReadRooms(const std::filesystem::path& folder, Labyrinth& labyrinth) {
  DataTable table = DataTable::Load(folder / "rooms.tsv");
  for (const DataTable::Row& row : table.rows()) {
    LabyrinthArea& area = labyrinth.areas[static_cast<size_t>(AreaOf(row, labyrinth))];
    const int room = row.Int("room");
    if (room != static_cast<int>(area.rooms.size())) {
      row.Fail("room must be " + std::to_string(area.rooms.size()) + ": rooms of an area count from 0 in order");
    }
    LabyrinthRoom r;
    r.floor = RectOf(row, area);
    r.way = {area.originX + static_cast<float>(row.Int("wayX")), area.originZ + static_cast<float>(row.Int("wayZ"))};
    r.where = row.Where();
    area.rooms.push_back(std::move(r));
  }
  for (const LabyrinthArea& area : labyrinth.areas) {
    if (area.rooms.empty()) throw DataTableError(area.where + ": area " + std::to_string(area.index) + " has no room in rooms.tsv");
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
    if (exit != (after == last)) row.Fail("the way after the last room is the exit, every other one a gate");
    area.ways.push_back({exit, after, RectOf(row, area), row.Where()});
  }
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
    const int count = row.Int("count", {.min = 1});
    room.monsters.push_back({row.Int("kind"), count, row.Where()});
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
    h.at = {area.originX + static_cast<float>(row.Int("x")), area.originZ + static_cast<float>(row.Int("z"))};
    if (!room.floor.Contains(h.at.x, h.at.z)) row.Fail("the trap stands off the floor of room " + row.Text("room"));
    if (h.trap == LabyrinthTrap::Floor) {
      h.value = static_cast<float>(row.Int("value", {.min = 1}));
    } else {
      h.value = row.Positive("value");
    }
    h.size = row.Positive("size");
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
    room.summoner = LabyrinthSummoner{row.Int("summonee"), row.Where()};
  }
}

}  // namespace

std::vector<LabyrinthRect> LabyrinthArea::Floors() const {
  std::vector<LabyrinthRect> floors;
  for (const LabyrinthRoom& room : rooms) floors.push_back(room.floor);
  for (const LabyrinthWay& way : ways) floors.push_back(way.floor);
  return floors;
}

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

Labyrinth Labyrinth::Load(const std::filesystem::path& folder) {
  Labyrinth labyrinth;
  ReadPages(folder, labyrinth);
  ReadAreas(folder, labyrinth);
  ReadRooms(folder, labyrinth);
  ReadWays(folder, labyrinth);
  ReadMonsters(folder, labyrinth);
  ReadHazards(folder, labyrinth);
  ReadSummoners(folder, labyrinth);
  return labyrinth;
}

std::filesystem::path Labyrinth::DefaultFolder() { return DataDir() / "labyrinth"; }

const Labyrinth& Labyrinth::Shipped() {
  static const Labyrinth labyrinth = Load(DefaultFolder());
  return labyrinth;
}

}  // namespace game
