/*
 * Gathers floors, walls and barriers by place, turns them into tiles of one navigation mesh, and
 * moves agents over that mesh with a Detour crowd. The Add calls only record floors and walls; a
 * build picks the tiles under the floors, collects each tile's input from all places, makes the
 * tiles on several threads and puts them into the mesh on the calling thread. Agents are then
 * checked against the new tiles and snapped or replanned where needed. Adding a barrier rebuilds
 * the tiles under it, while blocking or opening one later only flips polygon flags. Nothing here
 * takes a lock, so calls must not overlap.
 */
#include "platform/world/navigation_world.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <thread>

#include "platform/runtime/game_object.h"
#include "platform/runtime/log.h"
#include "platform/world/nav_agent.h"

namespace engine {
namespace {
// The newest world. Each world remembers the one before it in previous_, so worlds nest like a
// stack.
NavigationWorld* g_current = nullptr;
// How far from its position an agent may be put on the mesh when it is added or when tiles have
// changed under it.
constexpr float kEnableReach = 0.5f;
// GrowCrowd doubles this each time the crowd is full: 128, 256, 512.
constexpr int kFirstCrowdSize = 128;
constexpr float kMaxAgentRadius = 2.6f;  // an agent's radius with the crowd's margin
// Threads that make tiles side by side (with the calling one).
constexpr size_t kMaxBuildThreads = 8;

// Packs both coordinates into one map key, tx in the high half. The cast to uint32_t matters for a
// negative tz: for (1, -1) it keeps the high half at 1, whereas sign extension would fill it with
// ones and lose tx.
int64_t TileKey(int tx, int tz) {
  return (static_cast<int64_t>(tx) << 32) | static_cast<int64_t>(static_cast<uint32_t>(tz));
}

bool Overlaps(float aMinX, float aMinZ, float aMaxX, float aMaxZ, float bMinX, float bMinZ, float bMaxX,
              float bMaxZ) {
  // Strict comparisons: rectangles that merely share an edge do not overlap.
  return aMinX < bMaxX && bMinX < aMaxX && aMinZ < bMaxZ && bMinZ < aMaxZ;
}
}  // namespace

NavigationWorld::NavigationWorld(Engine& engine) : engine_(&engine) {
  previous_ = g_current;
  g_current = this;
  engine.AddSystem(this);
  // Takes in agents that were enabled before this world existed; an agent that already belongs to
  // a world stays there.
  for (NavAgent* agent : engine.FindObjectsOfType<NavAgent>()) {
    if (agent->isActiveAndEnabled() && agent->world_ == nullptr) AddAgent(*agent);
  }
}

NavigationWorld::~NavigationWorld() {
  // Must run while the crowd and the mesh still exist, since the distances are measured on them.
  SettleRemaining();
  // Agents may outlive the world, so each is cut loose and holds no pointer or index into it
  // afterwards.
  for (NavAgent* agent : agents_) {
    agent->world_ = nullptr;
    agent->index_ = -1;
    agent->crowdIndex_ = -1;
    agent->onMesh_ = false;
    agent->hasPath_ = false;
  }
  dtFreeCrowd(crowd_);
  crowd_ = nullptr;
  // engine_ is only compared here, not followed, unless it is still the current engine.
  if (Engine::HasCurrent() && &Engine::Current() == engine_) engine_->RemoveSystem(this);
  if (g_current == this) g_current = previous_;
}

NavigationWorld* NavigationWorld::Current() { return g_current; }

// ---------------------------------------------------------------- places

NavigationWorld::Outline NavigationWorld::MakeOutline(std::vector<Vec3> points) {
  // Starts from an inside-out box, so the first point sets all four bounds. Tile lookups use this
  // box, not the exact shape.
  Outline o{std::move(points), INFINITY, INFINITY, -INFINITY, -INFINITY};
  for (const Vec3& p : o.points) {
    o.minX = std::min(o.minX, p.x);
    o.minZ = std::min(o.minZ, p.z);
    o.maxX = std::max(o.maxX, p.x);
    o.maxZ = std::max(o.maxZ, p.z);
  }
  return o;
}

namespace {
// A refused outline is logged and dropped by the caller; the remaining outlines of the same call
// still go in.
bool UsableOutline(const std::vector<Vec3>& outline, const char* what) {
  bool ok = outline.size() >= 3;
  for (const Vec3& p : outline) ok = ok && p.IsFinite();
  if (!ok) log::Warning(std::string("navigation: a ") + what + " needs three or more finite points; skipped");
  return ok;
}

std::vector<Vec3> Rect(float minX, float minZ, float maxX, float maxZ, float y) {
  return {{minX, y, minZ}, {maxX, y, minZ}, {maxX, y, maxZ}, {minX, y, maxZ}};
}
}  // namespace

// Finds the place or creates it. placeOrder_ records the order of first mention, and tile input is
// gathered in that order, so a name must enter it exactly once.
NavigationWorld::Place& NavigationWorld::PlaceNamed(const std::string& place) {
  auto [it, added] = places_.try_emplace(place);
  if (added) placeOrder_.push_back(place);
  return it->second;
}

void NavigationWorld::AddPlace(const std::string& place, std::vector<std::vector<Vec3>> floors,
                               std::vector<std::vector<Vec3>> walls, bool buildAtLoad) {
  Place& p = PlaceNamed(place);
  // Sticky: once a place is marked for building at load, a later call with false does not unmark
  // it.
  p.buildAtLoad = p.buildAtLoad || buildAtLoad;
  for (std::vector<Vec3>& f : floors) AddPlaceFloor(place, std::move(f));
  for (std::vector<Vec3>& w : walls) AddPlaceWall(place, std::move(w));
}

void NavigationWorld::AddPlaceFloor(const std::string& place, std::vector<Vec3> outline) {
  Place& p = PlaceNamed(place);
  if (UsableOutline(outline, "floor outline")) p.floors.push_back(MakeOutline(std::move(outline)));
}

void NavigationWorld::AddPlaceFloorRect(const std::string& place, float minX, float minZ, float maxX, float maxZ,
                                        float y) {
  AddPlaceFloor(place, Rect(minX, minZ, maxX, maxZ, y));
}

void NavigationWorld::AddPlaceWall(const std::string& place, std::vector<Vec3> outline) {
  Place& p = PlaceNamed(place);
  if (UsableOutline(outline, "wall outline")) p.walls.push_back(MakeOutline(std::move(outline)));
}

void NavigationWorld::AddPlaceWallRect(const std::string& place, float minX, float minZ, float maxX, float maxZ,
                                       float y) {
  AddPlaceWall(place, Rect(minX, minZ, maxX, maxZ, y));
}

void NavigationWorld::AddFloor(std::vector<Vec3> outline) {
  // The mark is set before the outline is checked, so it stays even if the outline is refused.
  PlaceNamed("").buildAtLoad = true;
  AddPlaceFloor("", std::move(outline));
}

void NavigationWorld::AddFloorRect(float minX, float minZ, float maxX, float maxZ, float y) {
  AddFloor(Rect(minX, minZ, maxX, maxZ, y));
}

// A place counts as known once it is named, even if its outlines were all refused or it has only a
// barrier.
bool NavigationWorld::HasPlace(const std::string& place) const { return places_.count(place) != 0; }

bool NavigationWorld::IsPlaceBuilt(const std::string& place) const {
  auto it = places_.find(place);
  return it != places_.end() && it->second.built;
}

int NavigationWorld::floorCount() const {
  int n = 0;
  for (const auto& [name, place] : places_) n += static_cast<int>(place.floors.size());
  return n;
}

int NavigationWorld::tileCount() const { return mesh_.tileCount(); }

// Barrier ids are positions in barriers_, so numbering starts again at 1 and ids handed out
// earlier must not be used any more.
void NavigationWorld::ClearFloors() {
  places_.clear();
  placeOrder_.clear();
  barriers_.clear();
  DropMesh();
}

// ---------------------------------------------------------------- tiles

bool NavigationWorld::EnsureMesh() {
  // The settings take effect only when the grid is set up; an existing mesh keeps its tile size
  // until DropMesh.
  if (mesh_.initialized()) return true;
  return mesh_.Init(settings_);
}

// Throws away the mesh and the crowd but keeps places, barriers and the list of agents, so a later
// build can start from them. Agents are detached first because their crowd indices mean nothing
// once the crowd is freed.
void NavigationWorld::DropMesh() {
  for (NavAgent* agent : agents_) {
    agent->crowdIndex_ = -1;
    agent->onMesh_ = false;
    agent->ForgetPath();
  }
  dtFreeCrowd(crowd_);
  crowd_ = nullptr;
  crowdCapacity_ = 0;
  mesh_.Clear();
  tileBarriers_.clear();
  for (auto& [name, place] : places_) place.built = false;
}

NavigationWorld::TileBounds NavigationWorld::TilesUnder(const Outline& o) const {
  const float w = mesh_.tileWorldSize();
  // A floor that only touches a tile's edge puts nothing walkable in it.
  const float e = 1e-4f;
  // Floor division sends negative coordinates to the right tile. With a tile size of 24, a floor
  // from 0 to 24 covers tile 0 only, because the upper bound is taken at just under 24; without
  // the small step back it would claim tile 1 too.
  return {static_cast<int>(std::floor(o.minX / w)), static_cast<int>(std::floor(o.minZ / w)),
          static_cast<int>(std::floor((o.maxX - e) / w)), static_cast<int>(std::floor((o.maxZ - e) / w))};
}

// Collects all that reaches into the tile's square widened by the border. With the default
// settings the border is 6 cells of 0.2, so tile 0 looks from -1.2 to 25.2. The job holds pointers
// into places_ and barriers_, so neither may change until the tile has been made.
NavigationWorld::TileJob NavigationWorld::TileInputAt(int tx, int tz) const {
  const float w = mesh_.tileWorldSize(), border = mesh_.tileBorder();
  const float minX = static_cast<float>(tx) * w - border, minZ = static_cast<float>(tz) * w - border;
  const float maxX = static_cast<float>(tx + 1) * w + border, maxZ = static_cast<float>(tz + 1) * w + border;
  auto near = [&](const Outline& o) { return Overlaps(o.minX, o.minZ, o.maxX, o.maxZ, minX, minZ, maxX, maxZ); };
  TileJob job;
  job.tx = tx;
  job.tz = tz;
  // Goes through all places, not just the one being built: a tile is replaced whole, and a
  // neighbour's floor inside it would otherwise vanish.
  for (const std::string& name : placeOrder_) {
    const Place& place = places_.at(name);
    for (const Outline& f : place.floors) {
      if (near(f)) job.input.floors.push_back(&f.points);
    }
    for (const Outline& wall : place.walls) {
      if (near(wall)) job.input.walls.push_back(&wall.points);
    }
  }
  for (size_t i = 0; i < barriers_.size(); ++i) {
    if (!near(barriers_[i].outline)) continue;
    if (job.barriers.size() == static_cast<size_t>(NavMesh::kMaxBarriersPerTile)) {
      job.tooManyBarriers = true;
      break;
    }
    // Both lists grow together: position k here is barrier k of the tile input, which becomes area
    // k + 1. SetBlocked relies on this match.
    job.barriers.push_back(static_cast<NavBarrier>(i + 1));
    job.input.barriers.push_back({&barriers_[i].outline.points, barriers_[i].blocked});
  }
  return job;
}

int NavigationWorld::PlaceTile(const TileJob& job, NavTile& tile) {
  if (job.tooManyBarriers) log::Warning("navigation: too many barriers in one tile; the rest are left open");
  const int polygons = mesh_.AddTile(tile);
  if (polygons > 0 && !job.barriers.empty()) {
    tileBarriers_[TileKey(job.tx, job.tz)] = job.barriers;
  } else {
    // Drops the list left by an earlier build, so SetBlocked cannot set flags by outdated
    // positions.
    tileBarriers_.erase(TileKey(job.tx, job.tz));
  }
  return polygons;
}

// Appends a tile once for each floor over it, so the list may hold duplicates; BuildTiles removes
// them.
void NavigationWorld::AddTilesUnder(const Place& place, std::vector<std::pair<int, int>>& tiles) const {
  for (const Outline& f : place.floors) {
    const TileBounds b = TilesUnder(f);
    for (int tx = b.minX; tx <= b.maxX; ++tx) {
      for (int tz = b.minZ; tz <= b.maxZ; ++tz) tiles.emplace_back(tx, tz);
    }
  }
}

// Returns one polygon count per tile in sorted order without duplicates, not in the order passed
// in. A caller that looks up single tiles must sort and thin its own list the same way, as
// BuildPlaces does. The mesh must already be set up.
std::vector<int> NavigationWorld::BuildTiles(std::vector<std::pair<int, int>> tiles) {
  std::sort(tiles.begin(), tiles.end());
  tiles.erase(std::unique(tiles.begin(), tiles.end()), tiles.end());
  std::vector<TileJob> jobs;
  jobs.reserve(tiles.size());
  for (const auto& [tx, tz] : tiles) jobs.push_back(TileInputAt(tx, tz));
  // Recast's work on one tile reads only that tile's input: the tiles are made
  // side by side, then put into the mesh here, in order, so the mesh is the
  // same whatever the number of threads.
  std::vector<NavTile> made(jobs.size());
  // Each call writes only its own slot of `made`, which is why the threads need no lock.
  auto make = [&](size_t i) {
    try {
      made[i] = mesh_.MakeTile(jobs[i].tx, jobs[i].tz, jobs[i].input);
    } catch (const std::exception& e) {
      // An exception that left a helper thread would end the program. It becomes an empty tile
      // with a warning instead, and adding that tile removes the old one at its place.
      made[i] = NavTile();
      made[i].tx = jobs[i].tx;
      made[i].tz = jobs[i].tz;
      made[i].warning = std::string("navigation: a tile could not be made: ") + e.what();
    }
  };
  // hardware_concurrency may return 0 when the count is unknown, hence the floor of 1. Three tiles
  // on a 16-thread machine use 3 threads, twenty tiles use 8.
  const size_t threads = std::min<size_t>({jobs.size(), kMaxBuildThreads,
                                           std::max(1u, std::thread::hardware_concurrency())});
  if (threads <= 1) {
    for (size_t i = 0; i < jobs.size(); ++i) make(i);
  } else {
    std::atomic<size_t> next{0};
    auto work = [&] {
      // The shared counter hands out each index once, so a thread that gets quick tiles simply
      // takes more of them.
      for (size_t i = next++; i < jobs.size(); i = next++) make(i);
    };
    std::vector<std::thread> helpers;
    helpers.reserve(threads - 1);
    for (size_t t = 1; t < threads; ++t) helpers.emplace_back(work);
    work();
    // All helpers must finish before `made` is read below, and before the locals they refer to go
    // out of scope.
    for (std::thread& helper : helpers) helper.join();
  }
  std::vector<int> polygons(jobs.size(), 0);
  // Has to come before the first tile is replaced: stale distances are still measured on the old
  // polygons.
  SettleRemaining();
  for (size_t i = 0; i < jobs.size(); ++i) polygons[i] = PlaceTile(jobs[i], made[i]);
  // Runs once after the last tile, so agents are snapped and replanned on the finished mesh and
  // not on a half-replaced one.
  AfterTilesChanged();
  return polygons;
}

bool NavigationWorld::AnyPolygons(const std::vector<int>& polygons) {
  return std::any_of(polygons.begin(), polygons.end(), [](int n) { return n > 0; });
}

bool NavigationWorld::BuildPlace(const std::string& name) {
  auto it = places_.find(name);
  if (it == places_.end()) {
    log::Warning("navigation: no place named '" + name + "' to build");
    return false;
  }
  // Needed before AddTilesUnder, which divides by the tile size; that is 0 until the mesh has been
  // set up.
  if (!EnsureMesh()) return false;
  std::vector<std::pair<int, int>> tiles;
  AddTilesUnder(it->second, tiles);
  const bool ok = AnyPolygons(BuildTiles(tiles));
  it->second.built = ok;
  if (!ok) log::Warning("navigation: place '" + name + "' left nothing walkable");
  return ok;
}

// Result i belongs to names[i]. A tile shared by several places is built once, where separate
// BuildPlace calls would build it again for each.
std::vector<bool> NavigationWorld::BuildPlaces(const std::vector<std::string>& names) {
  std::vector<bool> built(names.size(), false);
  if (!EnsureMesh()) return built;
  // Each place's tiles, then all of them built in one go.
  std::vector<std::vector<std::pair<int, int>>> under(names.size());
  std::vector<std::pair<int, int>> all;
  for (size_t i = 0; i < names.size(); ++i) {
    auto it = places_.find(names[i]);
    if (it == places_.end()) {
      log::Warning("navigation: no place named '" + names[i] + "' to build");
      continue;
    }
    AddTilesUnder(it->second, under[i]);
    all.insert(all.end(), under[i].begin(), under[i].end());
  }
  // Sorted and thinned exactly as BuildTiles does it, so polygons[k] belongs to all[k] and the
  // binary search below works.
  std::sort(all.begin(), all.end());
  all.erase(std::unique(all.begin(), all.end()), all.end());
  const std::vector<int> polygons = BuildTiles(all);
  for (size_t i = 0; i < names.size(); ++i) {
    for (const auto& tile : under[i]) {
      // With tiles (0,0), (0,1), (1,0) and counts 5, 0, 7, a place over the last two finds
      // positions 1 and 2 and is built because of the 7.
      const size_t at = static_cast<size_t>(std::lower_bound(all.begin(), all.end(), tile) - all.begin());
      if (polygons[at] > 0) built[i] = true;
    }
    auto it = places_.find(names[i]);
    if (it == places_.end()) continue;
    it->second.built = built[i];
    if (!built[i]) log::Warning("navigation: place '" + names[i] + "' left nothing walkable");
  }
  return built;
}

bool NavigationWorld::RebuildTileAt(Vec3 position) {
  if (!position.IsFinite() || !EnsureMesh()) return false;
  const float w = mesh_.tileWorldSize();
  // Rounds down rather than towards zero: with a tile size of 24, x = -3 lies in tile -1, not tile
  // 0.
  return AnyPolygons(
      BuildTiles({{static_cast<int>(std::floor(position.x / w)), static_cast<int>(std::floor(position.z / w))}}));
}

bool NavigationWorld::Build() {
  // Starts from nothing, so tiles no longer under any floor go too. With no floor at all the old
  // mesh is still gone and the result is false.
  DropMesh();
  if (floorCount() == 0) {
    log::Warning("navigation: no floor to build a mesh from");
    return false;
  }
  if (!EnsureMesh()) return false;
  std::vector<std::pair<int, int>> tiles;
  for (const std::string& name : placeOrder_) AddTilesUnder(places_.at(name), tiles);
  const bool ok = AnyPolygons(BuildTiles(tiles));
  // Judged for the floor as a whole: if any tile has polygons, each place with a floor counts as
  // built.
  for (auto& [name, place] : places_) place.built = ok && !place.floors.empty();
  if (!ok) log::Warning("navigation: the floor left nothing walkable");
  return ok;
}

// ---------------------------------------------------------------- barriers

NavBarrier NavigationWorld::AddBarrier(const std::string& place, std::vector<Vec3> outline, bool blocked) {
  // 0 stands for no barrier; real ids start at 1.
  if (!UsableOutline(outline, "barrier outline")) return 0;
  PlaceNamed(place);
  barriers_.push_back({place, MakeOutline(std::move(outline)), blocked});
  const NavBarrier id = static_cast<NavBarrier>(barriers_.size());
  if (mesh_.initialized()) {
    std::vector<std::pair<int, int>> tiles;
    const TileBounds b = TilesUnder(barriers_.back().outline);
    for (int tx = b.minX; tx <= b.maxX; ++tx) {
      for (int tz = b.minZ; tz <= b.maxZ; ++tz) {
        // Only existing tiles are rebuilt, since a barrier adds no ground of its own. The rebuild
        // gives its outline separate polygons that SetBlocked can switch. Without a mesh the
        // barrier waits in barriers_ for the next build.
        if (mesh_.detourMesh()->getTileAt(tx, tz, 0) != nullptr) tiles.emplace_back(tx, tz);
      }
    }
    if (!tiles.empty()) BuildTiles(tiles);
  }
  return id;
}

NavBarrier NavigationWorld::AddBarrierRect(const std::string& place, float minX, float minZ, float maxX, float maxZ,
                                           bool blocked, float y) {
  return AddBarrier(place, Rect(minX, minZ, maxX, maxZ, y), blocked);
}

void NavigationWorld::SetBlocked(NavBarrier barrier, bool blocked) {
  if (barrier <= 0 || barrier > static_cast<NavBarrier>(barriers_.size())) {
    log::Warning("navigation: no such barrier");
    return;
  }
  Barrier& b = barriers_[static_cast<size_t>(barrier - 1)];
  // Leaves the flags alone when nothing changes, so the mesh version stays the same and answers
  // found on it remain good.
  if (b.blocked == blocked) return;
  // Stored even without a mesh, because tiles made later read their blocked state from here.
  b.blocked = blocked;
  if (!mesh_.initialized()) return;
  // The tiles the barrier reaches into (their borders included).
  const float w = mesh_.tileWorldSize(), border = mesh_.tileBorder();
  // Widened like the input in TileInputAt, as a neighbour tile may list the barrier too. With a
  // border of 1.2 and a tile size of 24, a barrier starting at x = 24.5 gives floor(23.3 / 24) =
  // 0, so tile 0 is looked at as well.
  const int x0 = static_cast<int>(std::floor((b.outline.minX - border) / w));
  const int x1 = static_cast<int>(std::floor((b.outline.maxX + border) / w));
  const int z0 = static_cast<int>(std::floor((b.outline.minZ - border) / w));
  const int z1 = static_cast<int>(std::floor((b.outline.maxZ + border) / w));
  for (int tx = x0; tx <= x1; ++tx) {
    for (int tz = z0; tz <= z1; ++tz) {
      auto it = tileBarriers_.find(TileKey(tx, tz));
      if (it == tileBarriers_.end()) continue;
      const auto at = std::find(it->second.begin(), it->second.end(), barrier);
      // The position in the tile's list is its barrier number there: if the tile lists 3 and 7,
      // barrier 7 is number 1. Only flags change, so polygon references stay valid and no agent
      // has to be snapped again.
      if (at != it->second.end()) mesh_.SetBarrierFlags(tx, tz, static_cast<int>(at - it->second.begin()), blocked);
    }
  }
}

bool NavigationWorld::IsBlocked(NavBarrier barrier) const {
  if (barrier <= 0 || barrier > static_cast<NavBarrier>(barriers_.size())) return false;
  return barriers_[static_cast<size_t>(barrier - 1)].blocked;
}

// ---------------------------------------------------------------- agents

dtCrowd* NavigationWorld::crowd() {
  // Made on first need, and only over a mesh that is set up; callers must expect null.
  if (crowd_ == nullptr && mesh_.initialized()) {
    crowd_ = dtAllocCrowd();
    crowdCapacity_ = kFirstCrowdSize;
    if (!crowd_ || !crowd_->init(crowdCapacity_, kMaxAgentRadius, mesh_.detourMesh())) {
      dtFreeCrowd(crowd_);
      crowd_ = nullptr;
      log::Warning("navigation: the crowd could not be set up");
      return nullptr;
    }
    // A new crowd's filter lets every flag through, so without this agents would walk across
    // blocked barriers.
    crowd_->getEditableFilter(0)->setIncludeFlags(NavMesh::kOpen);
  }
  return crowd_;
}

int NavigationWorld::AddToCrowd(const float* position, NavAgent& agent) {
  dtCrowd* c = crowd();
  if (c == nullptr) return -1;
  dtCrowdAgentParams params = agent.CrowdParams();
  int idx = c->addAgent(position, &params);
  if (idx < 0) {
    GrowCrowd();
    // Reads crowd_ again because growing frees the crowd `c` points to. If growing failed, the old
    // full crowd is still there and the result stays -1.
    if (crowd_) idx = crowd_->addAgent(position, &params);
  }
  return idx;
}

// A crowd holds a fixed number of agents: a fuller one is made anew and
// every agent moved over with its path.
void NavigationWorld::GrowCrowd() {
  SettleRemaining();
  dtCrowd* old = crowd_;
  dtCrowd* grown = dtAllocCrowd();
  const int capacity = crowdCapacity_ * 2;
  // On failure the old crowd and its agents are left untouched.
  if (!grown || !grown->init(capacity, kMaxAgentRadius, mesh_.detourMesh())) {
    dtFreeCrowd(grown);
    log::Warning("navigation: the crowd could not grow");
    return;
  }
  grown->getEditableFilter(0)->setIncludeFlags(NavMesh::kOpen);
  for (NavAgent* agent : agents_) {
    // Also skips the agent whose adding made the crowd grow, as it has no slot yet.
    if (agent->crowdIndex_ < 0) continue;
    const dtCrowdAgent* from = old->getAgent(agent->crowdIndex_);
    dtCrowdAgentParams params = from->params;
    const int idx = grown->addAgent(from->npos, &params);
    // Slots are handed out afresh, so an agent's index may differ from its old one.
    agent->crowdIndex_ = idx;
    agent->leftStill_ = false;  // walking again in the new crowd until its next frame
    if (idx < 0) {
      agent->onMesh_ = false;
      agent->hasPath_ = false;
      continue;
    }
    dtCrowdAgent* to = grown->getEditableAgent(idx);
    // Adding an agent starts it with a bare corridor and no target, so the path is copied in
    // afterwards. Only a valid target with a path is carried over.
    if (from->targetState == DT_CROWDAGENT_TARGET_VALID && from->corridor.getPathCount() > 0) {
      to->corridor.setCorridor(from->corridor.getTarget(), from->corridor.getPath(), from->corridor.getPathCount());
      to->targetState = from->targetState;
      to->targetRef = from->targetRef;
      dtVcopy(to->targetPos, from->targetPos);
      to->partial = from->partial;
    }
  }
  // Freed only now, because `from` pointed into the old crowd during the whole loop.
  dtFreeCrowd(old);
  crowd_ = grown;
  crowdCapacity_ = capacity;
}

// An agent's remaining distance is measured when read; before the mesh or
// the crowd under the agents changes, it is measured on what it was found on.
void NavigationWorld::SettleRemaining() {
  for (NavAgent* agent : agents_) {
    if (agent->remainingStale_) agent->MeasureRemaining();
  }
}

void NavigationWorld::AfterTilesChanged() {
  const dtNavMesh* m = mesh_.detourMesh();
  for (NavAgent* agent : agents_) {
    if (agent->onMesh_) {
      const dtCrowdAgent* ag = crowd_->getAgent(agent->crowdIndex_);
      // A rebuilt tile's polygons get new references, so an old one no longer checks out. Agents
      // standing on untouched tiles pass here and keep their path.
      if (m->isValidPolyRef(ag->corridor.getFirstPoly())) continue;
      const bool hadPath = agent->hasPath_;
      // Plans again to the same goal, but only if the agent had a path and found a place on the
      // new mesh.
      if (agent->Snap(agent->position_, kEnableReach) && hadPath) agent->Plan(agent->goal_);
    } else if (agent->isActiveAndEnabled()) {
      agent->Snap(agent->transform().position(), kEnableReach);
    }
  }
}

void NavigationWorld::AddAgent(NavAgent& agent) {
  agent.world_ = this;
  // index_ is always the agent's position in agents_, which lets RemoveAgent work without a
  // search.
  agent.index_ = static_cast<int>(agents_.size());
  agents_.push_back(&agent);
  agent.crowdIndex_ = -1;
  agent.onMesh_ = false;
  agent.ForgetPath();
  if (mesh_.built()) agent.Snap(agent.transform().position(), kEnableReach);
}

void NavigationWorld::RemoveAgent(NavAgent& agent) {
  agent.Leave();
  if (agent.index_ >= 0) {
    size_t i = static_cast<size_t>(agent.index_);
    // The last agent fills the gap: removing A from A, B, C leaves C, B with C's index set to 0.
    // If the agent is itself the last, it is copied onto itself and its index is cleared below.
    agents_[i] = agents_.back();
    agents_[i]->index_ = agent.index_;
    agents_.pop_back();
  }
  agent.index_ = -1;
  agent.world_ = nullptr;
  agent.velocity_ = {};
}

void NavigationWorld::OnUpdate(float delta) {
  // Agents never call out to game code while moving, so the list is stable.
  for (NavAgent* agent : agents_) agent->BeforeCrowd(delta);
  if (crowd_ && delta > 0) crowd_->update(delta, nullptr);
  for (NavAgent* agent : agents_) agent->AfterCrowd(delta);
}

void NavigationWorld::OnSceneUnloading(int) { ClearFloors(); }

void NavigationWorld::OnSceneLoaded(int) {
  bool any = false;
  for (const std::string& name : placeOrder_) {
    Place& place = places_.at(name);
    // BuildPlace stands before `|| any` on purpose: the other way round, the first success would
    // stop the remaining places from being built.
    if (place.buildAtLoad && !place.built && !place.floors.empty()) any = BuildPlace(name) || any;
  }
  (void)any;
}

bool NavigationWorld::SamplePosition(Vec3 position, float maxDistance, NavMeshHit& hit) const {
  return mesh_.SamplePosition(position, maxDistance, hit);
}

}  // namespace engine
