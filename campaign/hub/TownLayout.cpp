/*
 * Reads the town table into spots and checks that a hero can walk to them. Parsing and loading
 * share one row reader, which rejects a bad row as it meets it, while the layout check collects
 * its faults as text and goes on. For that check the ground of a place is rasterised into
 * half-unit cells, flooded from the hero's start, and then asked whether a station's volume
 * contains a reached cell. The flood must come before that question, since it fills the set of
 * reached cells.
 */
#include "campaign/hub/TownLayout.h"

#include <algorithm>
#include <cmath>
#include <queue>

#include "campaign/hub/Grave.h"
#include "campaign/map/MapPanel.h"
#include "core/record/DataTable.h"

namespace game {

namespace {

// A station stands within 500 units of the town's middle, at most 100 units
// a side; `num` is a small choice (data/README.md).
constexpr IntRange kInTown{.min = -500, .max = 500};
// The lower bound of 1 matters to the reach check: cell centres are 0.5 apart, so a side of 1 or
// more has at least one centre strictly inside it.
constexpr IntRange kSide{.min = 1, .max = 100};
constexpr IntRange kNum{.min = 0, .max = 9};

// Both the table reader and IsKind go by this list, so a new kind has to be added here before a
// row may name it.
constexpr std::string_view kKinds[] = {"BasicShop", "BasicShop1", "BasicShop2", "BasicShop3",
                                       "CharShop",  "GemShop",    "SmithShop",  "HpRecover", "Grave",
                                       "NextStage1", "TutArrive", "TesterGo",   "Summon",    "Remover", "Stat",
                                       "SummonStart", "InvenShop", "Forest", "ElementAltar", "ElementShop"};

// The army's stations stand in the grave, every other in the town.
constexpr std::string_view kGraveKinds[] = {"Summon", "Remover", "Stat", "SummonStart"};

// Volumes nobody sees: the town's arrival and the way into the grave's altars.
bool Unseen(std::string_view kind) { return kind == "TutArrive" || kind == "SummonStart"; }

// A name in both languages, or none when both cells are '-'.
TextPair Names(const DataTable::Row& row, const DataTable& table, const char* ko, const char* en) {
  // Both cells unset give an empty pair, which callers read as "no name"; one set and one unset is
  // a fault of the row, and so is a cell that is given but reads as empty text.
  if (row.Unset(ko) && row.Unset(en)) return {};
  if (row.Unset(ko) || row.Unset(en)) row.Fail(std::string("'") + ko + "' and '" + en + "' are both given or both '-'");
  TextPair pair{ReadTextCell(row, ko, table), ReadTextCell(row, en, table)};
  if (pair.ko.empty() || pair.en.empty()) row.Fail(std::string("'") + ko + "' and '" + en + "' cannot be empty");
  return pair;
}

std::vector<TownSpot> FromTable(const DataTable& table) {
  std::vector<TownSpot> spots;
  for (const DataTable::Row& row : table.rows()) {
    TownSpot s;
    s.name = row.NonEmpty("name");
    s.kind = row.OneOf("kind", kKinds);
    s.x = static_cast<float>(row.Int("x", kInTown));
    s.z = static_cast<float>(row.Int("z", kInTown));
    s.width = static_cast<float>(row.Int("width", kSide));
    s.depth = static_cast<float>(row.Int("depth", kSide));
    s.num = row.Int("num", kNum);
    s.label = Names(row, table, "label", "labelEng");
    s.keeper = Names(row, table, "keeper", "keeperEng");
    // The two sides must differ for a row to fail: a TutArrive with a label fails, and so does a
    // BasicShop without one.
    if (s.label.ko.empty() != Unseen(s.kind))
      row.Fail(Unseen(s.kind) ? "an unseen volume has no label: '-'" : "a station needs its label");
    s.where = row.Where();
    // The place is derived from the kind and not read from the table, so a Summon row lands in the
    // grave whatever its coordinates are.
    s.place = std::find(std::begin(kGraveKinds), std::end(kGraveKinds), s.kind) != std::end(kGraveKinds) ? "Grave"
                                                                                                       : "Town";
    // The row is compared with those already accepted, so the later of two equal names is the one
    // reported.
    for (const TownSpot& other : spots) {
      if (other.name == s.name) row.Fail("name '" + s.name + "' is listed twice");
    }
    spots.push_back(std::move(s));
  }
  return spots;
}

// A place's walkable ground on a grid of half units: floor cells not under a wall.
class Ground {
 public:
  static constexpr float kCell = 0.5f;

  // The first floor seeds the box and later ones widen it; seeding from the zero default would
  // wrongly pull the origin into the box. A place without floors keeps an empty grid, on which no
  // point is open.
  Ground(const std::vector<PlaceRect>& places, const std::string& place) {
    bool any = false;
    for (const PlaceRect& r : places) {
      if (r.place != place || r.kind != "floor") continue;
      if (!any) {
        box_ = {r.minX, r.minZ, r.maxX, r.maxZ};
        any = true;
      }
      box_.minX = std::min(box_.minX, r.minX);
      box_.minZ = std::min(box_.minZ, r.minZ);
      box_.maxX = std::max(box_.maxX, r.maxX);
      box_.maxZ = std::max(box_.maxZ, r.maxZ);
    }
    // Rounding up keeps a partly covered last cell: a floor 10.2 units wide needs 20.4 cells and
    // gets 21.
    nx_ = static_cast<int>(std::ceil((box_.maxX - box_.minX) / kCell));
    nz_ = static_cast<int>(std::ceil((box_.maxZ - box_.minZ) / kCell));
    open_.assign(static_cast<size_t>(std::max(nx_ * nz_, 0)), false);
    for (const PlaceRect& r : places) {
      if (r.place != place || r.kind != "floor") continue;
      Mark(r, true);
    }
    // Walls are marked in a second pass after the floors, so a wall wins wherever the two overlap,
    // whatever order the rows come in.
    for (const PlaceRect& r : places) {
      if (r.place != place || r.kind != "wall") continue;
      Mark(r, false);
    }
  }

  // Floods from the point; false when the point is not on open ground.
  bool Flood(float x, float z) {
    // Clearing first lets a second flood start anew, and sizes the set to the grid. On a false
    // return it stays all false.
    reached_.assign(open_.size(), false);
    const int start = Index(x, z);
    if (start < 0 || !open_[static_cast<size_t>(start)]) return false;
    std::queue<int> next;
    next.push(start);
    reached_[static_cast<size_t>(start)] = true;
    while (!next.empty()) {
      const int c = next.front();
      next.pop();
      // Undoes the row-by-row numbering: with nx_ at 40, cell 85 is column 5 of row 2.
      const int cx = c % nx_, cz = c / nx_;
      // Steps go to the four side neighbours and never diagonally, so the flood cannot slip
      // between two walls that touch at a corner.
      const int around[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
      for (const auto& d : around) {
        const int x2 = cx + d[0], z2 = cz + d[1];
        if (x2 < 0 || z2 < 0 || x2 >= nx_ || z2 >= nz_) continue;
        const size_t n = static_cast<size_t>(z2 * nx_ + x2);
        if (!open_[n] || reached_[n]) continue;
        // Marking on entry to the queue, not on leaving it, keeps a cell from being queued twice
        // by two neighbours.
        reached_[n] = true;
        next.push(static_cast<int>(n));
      }
    }
    return true;
  }

  // Whether any reached cell's centre lies inside the rectangle.
  bool Reaches(const RectXZ& r) const {
    // Needs an earlier Flood, because reached_ is empty until then. The comparisons are strict, so
    // a cell centre exactly on the rectangle's edge does not count.
    for (int cz = 0; cz < nz_; ++cz) {
      for (int cx = 0; cx < nx_; ++cx) {
        if (!reached_[static_cast<size_t>(cz * nx_ + cx)]) continue;
        const float x = box_.minX + (static_cast<float>(cx) + 0.5f) * kCell;
        const float z = box_.minZ + (static_cast<float>(cz) + 0.5f) * kCell;
        if (x > r.minX && x < r.maxX && z > r.minZ && z < r.maxZ) return true;
      }
    }
    return false;
  }

 private:
  int Index(float x, float z) const {
    // floor, not a plain cast, because a cast rounds towards zero: 0.2 units left of the box is
    // -0.4 cells, which a cast would turn into column 0 and floor turns into -1, outside.
    const int cx = static_cast<int>(std::floor((x - box_.minX) / kCell));
    const int cz = static_cast<int>(std::floor((z - box_.minZ) / kCell));
    if (cx < 0 || cz < 0 || cx >= nx_ || cz >= nz_) return -1;
    return cz * nx_ + cx;
  }
  void Mark(const PlaceRect& r, bool open) {
    for (int cz = 0; cz < nz_; ++cz) {
      for (int cx = 0; cx < nx_; ++cx) {
        const float x = box_.minX + (static_cast<float>(cx) + 0.5f) * kCell;
        const float z = box_.minZ + (static_cast<float>(cz) + 0.5f) * kCell;
        if (x > r.minX && x < r.maxX && z > r.minZ && z < r.maxZ) open_[static_cast<size_t>(cz * nx_ + cx)] = open;
      }
    }
  }

  RectXZ box_;
  int nx_ = 0, nz_ = 0;
  std::vector<bool> open_, reached_;
};

}  // namespace

std::filesystem::path TownLayout::DefaultFile() { return DataDir() / "town.tsv"; }

std::vector<TownSpot> TownLayout::Load(const std::filesystem::path& file) { return FromTable(DataTable::Load(file)); }

std::vector<TownSpot> TownLayout::Parse(std::string_view text, std::string name) {
  return FromTable(DataTable::Parse(text, std::move(name)));
}

const std::vector<TownSpot>& TownLayout::Shipped() {
  // Read on the first call and kept for the life of the program, so later edits to the file do not
  // show here. If the load throws, nothing is kept and the next call tries again.
  static const std::vector<TownSpot> spots = Load(DefaultFile());
  return spots;
}

bool TownLayout::IsKind(std::string_view kind) {
  return std::find(std::begin(kKinds), std::end(kKinds), kind) != std::end(kKinds);
}

RectXZ TownLayout::Volume(const TownSpot& s) {
  // Turns centre and size into corners: x 10 with width 5 spans 7.5 to 12.5.
  return {s.x - s.width / 2, s.z - s.depth / 2, s.x + s.width / 2, s.z + s.depth / 2};
}

std::vector<std::string> TownLayout::Check(const std::vector<TownSpot>& spots, const std::vector<PlaceRect>& places,
                                           const std::vector<RectXZ>& reserved,
                                           const std::vector<RectXZ>& graveReserved) {
  std::vector<std::string> errors;
  // Town and grave are checked apart, each with its own floors, start and reserved triggers.
  for (const char* place : {"Town", "Grave"}) {
    bool any = false;
    // A place in which no station stands is skipped whole, its start included.
    for (const TownSpot& s : spots) any = any || s.place == place;
    if (!any) continue;
    float startX = 0, startZ = 0;
    for (const PlaceRect& r : places) {
      if (r.place == place && r.kind == "start") {
        startX = r.minX;
        startZ = r.minZ;
      }
    }
    Ground ground(places, place);
    const bool startOpen = ground.Flood(startX, startZ);
    // A start off open floor is reported once here, and the reach test below is then skipped;
    // otherwise that one fault would be repeated for each station of the place.
    if (!startOpen) errors.push_back(std::string("the ") + (place == std::string_view("Town") ? "town" : "grave") +
                                     "'s start is not on open floor");
    const std::vector<RectXZ>& others = place == std::string_view("Town") ? reserved : graveReserved;
    for (size_t i = 0; i < spots.size(); ++i) {
      const TownSpot& s = spots[i];
      if (s.place != place) continue;
      const RectXZ v = Volume(s);
      if (startOpen && !ground.Reaches(v))
        errors.push_back(s.where + ": '" + s.name + "' cannot be reached from the " +
                         (s.place == "Town" ? "start" : "grave's arrival"));
      // Only the arrival volume lies around the start.
      if (s.kind != "TutArrive" && startX > v.minX && startX < v.maxX && startZ > v.minZ && startZ < v.maxZ)
        errors.push_back(s.where + ": '" + s.name + "' covers the hero's start");
      // Looking back at earlier spots alone names a pair once, on its later row. Volumes that
      // merely share an edge pass, since Overlaps compares strictly.
      for (size_t j = 0; j < i; ++j) {
        if (spots[j].place == s.place && v.Overlaps(Volume(spots[j])))
          errors.push_back(s.where + ": '" + s.name + "' overlaps '" + spots[j].name + "'");
      }
      for (const RectXZ& r : others) {
        if (v.Overlaps(r))
          errors.push_back(s.where + ": '" + s.name + "' overlaps another trigger of the " +
                           (s.place == "Town" ? "town" : "grave"));
      }
    }
  }
  return errors;
}

DataProblems TownLayout::CheckShipped() {
  DataProblems problems;
  std::vector<TownSpot> spots;
  std::vector<PlaceRect> places;
  // places.tsv's own load is Places::CheckShipped's problem.
  DataProblems ignored;
  // The order matters: a failed town table is returned as the problem, and places are then not
  // tried. If just the places fail, the result is empty.
  if (!TryLoad(problems, [&] { spots = Load(DefaultFile()); }) ||
      !TryLoad(ignored, [&] { places = Places::Load(Places::DefaultFile()); }))
    return problems;
  // The map trigger is defined by centre and size, so it is turned into corners as Volume does for
  // a spot.
  const RectXZ map{MapPanel::kTriggerX - MapPanel::kTriggerWidth / 2, MapPanel::kTriggerZ - MapPanel::kTriggerDepth / 2,
                   MapPanel::kTriggerX + MapPanel::kTriggerWidth / 2, MapPanel::kTriggerZ + MapPanel::kTriggerDepth / 2};
  // The grave's story trigger lies over its arrival spot.
  RectXZ story{};
  for (const PlaceRect& r : places) {
    if (r.place == "Grave" && r.kind == "start") {
      story = {r.minX - Grave::kStoryWidth / 2, r.minZ - Grave::kStoryDepth / 2, r.minX + Grave::kStoryWidth / 2,
               r.minZ + Grave::kStoryDepth / 2};
    }
  }
  return Check(spots, places, {map}, {story});
}

}  // namespace game
