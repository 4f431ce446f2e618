#include "platform/world/nav_mesh.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <type_traits>

#include "platform/runtime/log.h"

namespace engine {
namespace {

struct RecastFree {
  void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
  void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
  void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
  void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
  void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <class T>
using RecastPtr = std::unique_ptr<T, RecastFree>;

constexpr int kMaxQueryNodes = 8192;
// The short query's pool: a search within a room or two fits, and clearing
// its node hash costs a fraction of the full pool's.
constexpr int kShortQueryNodes = 512;
constexpr float kClearance = 0.05f;
// Far above the rounding of coordinates in the thousands, far below a cell.
constexpr float kFloorInset = 1e-3f;
// Detour's 32-bit polygon references: 12 bits of tile, 10 of polygon, the
// rest a salt that tells a rebuilt tile's polygons from the old ones.
constexpr int kMaxTiles = 4096;
constexpr int kMaxPolysPerTile = 1024;
constexpr int kExtraBorderCells = 3;

int WalkableRadiusCells(const NavMeshSettings& s) {
  // A little clearance beyond the radius: a collider exactly at a wall's
  // face already counts as touching it.
  return static_cast<int>(std::ceil((s.agentRadius + kClearance) / s.cellSize));
}

// The convex outline with each edge moved `by` inwards (in the ground plane).
// The rasteriser counts every cell a floor reaches into, even one its edge
// only touches; an edge on a cell boundary (a whole-unit floor's) then gave
// the floor a whole cell more on one side or the other as rounding fell, and
// the clearance kept from that edge was a cell short.
std::vector<Vec3> Inset(const std::vector<Vec3>& poly, float by) {
  const size_t n = poly.size();
  float area = 0;
  for (size_t i = 0; i < n; ++i) {
    const Vec3& a = poly[i];
    const Vec3& b = poly[(i + 1) % n];
    area += a.x * b.z - b.x * a.z;
  }
  const float side = area > 0 ? 1.0f : -1.0f;  // the inside lies left of each edge when positive
  auto inward = [side](Vec3 from, Vec3 to, Vec3& normal) {
    const float dx = to.x - from.x, dz = to.z - from.z;
    const float length = std::sqrt(dx * dx + dz * dz);
    if (length < 1e-6f) return false;
    normal = {-dz / length * side, 0, dx / length * side};
    return true;
  };
  std::vector<Vec3> out = poly;
  for (size_t i = 0; i < n; ++i) {
    Vec3 before, after;
    if (!inward(poly[(i + n - 1) % n], poly[i], before) || !inward(poly[i], poly[(i + 1) % n], after)) continue;
    const float dot = before.x * after.x + before.z * after.z;
    if (dot < -0.5f) continue;  // a spike: leave the point
    out[i] = poly[i] + (before + after) * (by / (1 + dot));
  }
  return out;
}

// Appends the outline as a fan of upward-facing triangles, a hair inside
// its edges (`Inset`).
void AddTriangles(const std::vector<Vec3>& outline, std::vector<float>& verts, std::vector<int>& tris) {
  const std::vector<Vec3> poly = Inset(outline, kFloorInset);
  const int base = static_cast<int>(verts.size() / 3);
  for (const Vec3& p : poly) {
    verts.push_back(p.x);
    verts.push_back(p.y);
    verts.push_back(p.z);
  }
  for (size_t i = 1; i + 1 < poly.size(); ++i) {
    const Vec3 u = poly[i] - poly[0], v = poly[i + 1] - poly[0];
    const float ny = u.z * v.x - u.x * v.z;  // y of u x v
    int b = base + static_cast<int>(i), c = base + static_cast<int>(i) + 1;
    if (ny < 0) std::swap(b, c);  // Recast walks on faces whose normal points up
    tris.push_back(base);
    tris.push_back(b);
    tris.push_back(c);
  }
}

void MarkArea(rcContext& ctx, const std::vector<Vec3>& outline, float ymin, float ymax, unsigned char area,
              rcCompactHeightfield& chf) {
  std::vector<float> v;
  v.reserve(outline.size() * 3);
  for (const Vec3& p : outline) {
    v.push_back(p.x);
    v.push_back(p.y);
    v.push_back(p.z);
  }
  rcMarkConvexPolyArea(&ctx, v.data(), static_cast<int>(outline.size()), ymin, ymax, area, chf);
}

}  // namespace

NavMesh::NavMesh() : filter_(new dtQueryFilter()), anyWay_(new dtQueryFilter()) {
  filter_->setIncludeFlags(kOpen);
  anyWay_->setIncludeFlags(kOpen | kBlocked);
}

NavMesh::~NavMesh() {
  Clear();
  delete filter_;
  delete anyWay_;
}

void NavMesh::Clear() {
  dtFreeNavMeshQuery(query_);
  dtFreeNavMeshQuery(shortQuery_);
  dtFreeNavMesh(mesh_);
  query_ = nullptr;
  shortQuery_ = nullptr;
  mesh_ = nullptr;
  tiles_ = 0;
  ++version_;
}

bool NavMesh::Init(const NavMeshSettings& s) {
  Clear();
  settings_ = s;
  tileCells_ = std::max(8, static_cast<int>(std::lround(s.tileSize / s.cellSize)));
  tileWorld_ = static_cast<float>(tileCells_) * s.cellSize;
  dtNavMeshParams params{};
  params.orig[0] = params.orig[1] = params.orig[2] = 0;
  params.tileWidth = tileWorld_;
  params.tileHeight = tileWorld_;
  params.maxTiles = kMaxTiles;
  params.maxPolys = kMaxPolysPerTile;
  mesh_ = dtAllocNavMesh();
  if (!mesh_ || dtStatusFailed(mesh_->init(&params))) {
    Clear();
    log::Warning("navigation: the tiled mesh could not be set up");
    return false;
  }
  query_ = dtAllocNavMeshQuery();
  if (!query_ || dtStatusFailed(query_->init(mesh_, kMaxQueryNodes))) {
    Clear();
    log::Warning("navigation: the mesh query could not be set up");
    return false;
  }
  shortQuery_ = dtAllocNavMeshQuery();
  if (!shortQuery_ || dtStatusFailed(shortQuery_->init(mesh_, kShortQueryNodes))) {
    Clear();
    log::Warning("navigation: the mesh query could not be set up");
    return false;
  }
  return true;
}

float NavMesh::tileBorder() const {
  return static_cast<float>(WalkableRadiusCells(settings_) + kExtraBorderCells) * settings_.cellSize;
}

int NavMesh::polygonCount() const {
  if (!mesh_) return 0;
  const dtNavMesh* m = mesh_;
  int count = 0;
  for (int i = 0; i < m->getMaxTiles(); ++i) {
    const dtMeshTile* tile = m->getTile(i);
    if (tile && tile->header) count += tile->header->polyCount;
  }
  return count;
}

void NavMesh::RemoveTile(int tx, int tz) {
  if (!mesh_) return;
  const dtTileRef ref = mesh_->getTileRefAt(tx, tz, 0);
  ++version_;
  if (ref != 0 && dtStatusSucceed(mesh_->removeTile(ref, nullptr, nullptr))) --tiles_;
}

NavTile::~NavTile() { dtFree(data_); }

NavTile::NavTile(NavTile&& other) noexcept
    : tx(other.tx), tz(other.tz), polygons(other.polygons), warning(std::move(other.warning)), data_(other.data_),
      size_(other.size_) {
  other.data_ = nullptr;
  other.size_ = 0;
  other.polygons = 0;
}

NavTile& NavTile::operator=(NavTile&& other) noexcept {
  if (this != &other) {
    dtFree(data_);
    tx = other.tx;
    tz = other.tz;
    polygons = other.polygons;
    warning = std::move(other.warning);
    data_ = other.data_;
    size_ = other.size_;
    other.data_ = nullptr;
    other.size_ = 0;
    other.polygons = 0;
  }
  return *this;
}

int NavMesh::BuildTile(int tx, int tz, const NavTileInput& input) {
  NavTile tile = MakeTile(tx, tz, input);
  return AddTile(tile);
}

int NavMesh::AddTile(NavTile& tile) {
  if (!mesh_) return 0;
  RemoveTile(tile.tx, tile.tz);
  ++version_;
  if (!tile.warning.empty()) log::Warning(tile.warning);
  if (tile.data_ == nullptr) return 0;
  if (dtStatusFailed(mesh_->addTile(tile.data_, tile.size_, DT_TILE_FREE_DATA, 0, nullptr))) {
    log::Warning("navigation: a tile could not be added to the mesh");
    return 0;
  }
  tile.data_ = nullptr;  // the mesh frees it now
  tile.size_ = 0;
  ++tiles_;
  return tile.polygons;
}

NavTile NavMesh::MakeTile(int tx, int tz, const NavTileInput& input) const {
  NavTile tile;
  tile.tx = tx;
  tile.tz = tz;
  if (!mesh_) return tile;
  const NavMeshSettings& s = settings_;
  std::vector<float> verts;
  std::vector<int> tris;
  float ymin = INFINITY, ymax = -INFINITY;
  for (const std::vector<Vec3>* poly : input.floors) {
    AddTriangles(*poly, verts, tris);
    for (const Vec3& p : *poly) {
      ymin = std::min(ymin, p.y);
      ymax = std::max(ymax, p.y);
    }
  }
  const int nv = static_cast<int>(verts.size() / 3), nt = static_cast<int>(tris.size() / 3);
  if (nt == 0) return tile;

  rcConfig cfg{};
  cfg.cs = s.cellSize;
  cfg.ch = s.cellHeight;
  cfg.walkableSlopeAngle = 45.0f;
  cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
  cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / cfg.ch));
  cfg.walkableRadius = WalkableRadiusCells(s);
  cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
  cfg.maxSimplificationError = 1.3f;
  cfg.minRegionArea = 4;
  cfg.mergeRegionArea = 400;
  cfg.maxVertsPerPoly = 6;
  cfg.detailSampleDist = cfg.cs * 6.0f;
  cfg.detailSampleMaxError = cfg.ch;
  cfg.tileSize = tileCells_;
  cfg.borderSize = cfg.walkableRadius + kExtraBorderCells;
  cfg.width = cfg.tileSize + cfg.borderSize * 2;
  cfg.height = cfg.tileSize + cfg.borderSize * 2;
  const float pad = static_cast<float>(cfg.borderSize) * cfg.cs;
  cfg.bmin[0] = static_cast<float>(tx) * tileWorld_ - pad;
  cfg.bmin[1] = ymin - 1.0f;
  cfg.bmin[2] = static_cast<float>(tz) * tileWorld_ - pad;
  cfg.bmax[0] = static_cast<float>(tx + 1) * tileWorld_ + pad;
  cfg.bmax[1] = ymax + s.agentHeight + 1.0f;
  cfg.bmax[2] = static_cast<float>(tz + 1) * tileWorld_ + pad;

  rcContext ctx(false);
  RecastPtr<rcHeightfield> solid(rcAllocHeightfield());
  if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
    tile.warning = "navigation: a tile's heightfield could not be made";
    return tile;
  }
  std::vector<unsigned char> areas(static_cast<size_t>(nt), 0);
  rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts.data(), nv, tris.data(), nt, areas.data());
  if (!rcRasterizeTriangles(&ctx, verts.data(), nv, tris.data(), areas.data(), nt, *solid, cfg.walkableClimb)) {
    tile.warning = "navigation: rasterising the floor failed";
    return tile;
  }
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

  RecastPtr<rcCompactHeightfield> chf(rcAllocCompactHeightfield());
  if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf)) return tile;
  for (const std::vector<Vec3>* wall : input.walls) MarkArea(ctx, *wall, cfg.bmin[1], cfg.bmax[1], RC_NULL_AREA, *chf);
  if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return tile;
  const size_t barriers = std::min<size_t>(input.barriers.size(), kMaxBarriersPerTile);
  for (size_t i = 0; i < barriers; ++i) {
    MarkArea(ctx, *input.barriers[i].outline, cfg.bmin[1], cfg.bmax[1], static_cast<unsigned char>(i + 1), *chf);
  }

  RecastPtr<rcContourSet> cset(rcAllocContourSet());
  RecastPtr<rcPolyMesh> pmesh(rcAllocPolyMesh());
  RecastPtr<rcPolyMeshDetail> dmesh(rcAllocPolyMeshDetail());
  const bool ok = cset && pmesh && dmesh && rcBuildDistanceField(&ctx, *chf) &&
                  rcBuildRegions(&ctx, *chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea) &&
                  rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset) &&
                  rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh) &&
                  rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh);
  if (!ok || pmesh->npolys == 0) return tile;
  if (pmesh->npolys > kMaxPolysPerTile) {
    tile.warning = "navigation: a tile came out with more polygons than a tile holds; it is left out";
    return tile;
  }
  for (int i = 0; i < pmesh->npolys; ++i) {
    const unsigned char area = pmesh->areas[i];
    if (area == RC_WALKABLE_AREA) {
      pmesh->flags[i] = kOpen;
    } else if (area >= 1 && area <= barriers) {
      pmesh->flags[i] = input.barriers[area - 1].blocked ? kBlocked : kOpen;
    } else {
      pmesh->flags[i] = 0;
    }
  }

  dtNavMeshCreateParams params{};
  params.verts = pmesh->verts;
  params.vertCount = pmesh->nverts;
  params.polys = pmesh->polys;
  params.polyAreas = pmesh->areas;
  params.polyFlags = pmesh->flags;
  params.polyCount = pmesh->npolys;
  params.nvp = pmesh->nvp;
  params.detailMeshes = dmesh->meshes;
  params.detailVerts = dmesh->verts;
  params.detailVertsCount = dmesh->nverts;
  params.detailTris = dmesh->tris;
  params.detailTriCount = dmesh->ntris;
  params.walkableHeight = s.agentHeight;
  params.walkableRadius = s.agentRadius;
  params.walkableClimb = s.agentClimb;
  params.tileX = tx;
  params.tileY = tz;
  params.tileLayer = 0;
  rcVcopy(params.bmin, pmesh->bmin);
  rcVcopy(params.bmax, pmesh->bmax);
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;
  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&params, &data, &size)) {
    tile.warning = "navigation: a tile's mesh data could not be made";
    return tile;
  }
  tile.data_ = data;
  tile.size_ = size;
  tile.polygons = pmesh->npolys;
  return tile;
}

void NavMesh::SetBarrierFlags(int tx, int tz, int barrier, bool blocked) {
  if (!mesh_) return;
  const dtMeshTile* tile = mesh_->getTileAt(tx, tz, 0);
  if (tile == nullptr || tile->header == nullptr) return;
  const dtPolyRef base = mesh_->getPolyRefBase(tile);
  const unsigned char area = static_cast<unsigned char>(barrier + 1);
  ++version_;
  for (int i = 0; i < tile->header->polyCount; ++i) {
    if (tile->polys[i].getArea() == area) mesh_->setPolyFlags(base | static_cast<dtPolyRef>(i), blocked ? kBlocked : kOpen);
  }
}

bool NavMesh::FindNearest(Vec3 position, Vec3 halfExtents, uint32_t& polygon, Vec3& point) const {
  if (!query_ || !position.IsFinite()) return false;
  const float center[3] = {position.x, position.y, position.z};
  const float extents[3] = {halfExtents.x, halfExtents.y, halfExtents.z};
  dtPolyRef ref = 0;
  float nearest[3];
  if (dtStatusFailed(query_->findNearestPoly(center, extents, filter_, &ref, nearest)) || ref == 0) return false;
  polygon = ref;
  point = {nearest[0], nearest[1], nearest[2]};
  return true;
}

static_assert(std::is_same_v<dtStatus, uint32_t> && std::is_same_v<dtPolyRef, uint32_t>);

uint32_t NavMesh::FindPath(uint32_t startRef, uint32_t endRef, const float* startPos, const float* endPos,
                           const dtQueryFilter& filter, uint32_t* path, int* count, int maxPath) const {
  // Both queries run the same A* over the same polygons: nodes are handed
  // out in the order they are met and the open list is a heap that knows
  // nothing of its capacity, so the pool's size changes only the buckets of
  // its node hash, never which node is found. Until the short pool runs out
  // its search is the full one step for step, with the same path and status;
  // once it runs out (it then skips polygons) or anything fails, the answer
  // is the full query's own. Clearing the short pool's hash is what is saved.
  if (shortQuery_) {
    const dtStatus status = shortQuery_->findPath(startRef, endRef, startPos, endPos, &filter, path, count, maxPath);
    if (dtStatusSucceed(status) && !dtStatusDetail(status, DT_OUT_OF_NODES)) return status;
  }
  *count = 0;
  if (!query_) return DT_FAILURE;
  return query_->findPath(startRef, endRef, startPos, endPos, &filter, path, count, maxPath);
}

bool NavMesh::SamplePosition(Vec3 position, float maxDistance, NavMeshHit& hit) const {
  hit = NavMeshHit{};
  if (!position.IsFinite() || !std::isfinite(maxDistance) || maxDistance < 0) {
    log::Warning("navigation: sampling needs a finite position and distance");
    return false;
  }
  uint32_t ref = 0;
  Vec3 point;
  // The mesh lies a little above the floor: let the box reach it.
  const float reach = maxDistance + 0.5f;
  if (!FindNearest(position, {maxDistance, reach, maxDistance}, ref, point)) return false;
  const float d = Vec3::Distance(point, position);
  const float flat = Vec3::Distance({point.x, 0, point.z}, {position.x, 0, position.z});
  // Height of the mesh above its floor does not count against the radius.
  if (flat > maxDistance || d > maxDistance + 0.5f) return false;
  hit.position = point;
  hit.distance = flat;
  hit.hit = true;
  return true;
}

}  // namespace engine
