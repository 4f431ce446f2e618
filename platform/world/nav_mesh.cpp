#include "platform/world/nav_mesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <cmath>
#include <memory>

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

constexpr unsigned short kWalkFlag = 1;
constexpr int kMaxQueryNodes = 4096;
constexpr float kClearance = 0.05f;

}  // namespace

NavMesh::NavMesh() : filter_(new dtQueryFilter()) {}

NavMesh::~NavMesh() {
  Clear();
  delete filter_;
}

void NavMesh::Clear() {
  dtFreeNavMeshQuery(query_);
  dtFreeNavMesh(mesh_);
  query_ = nullptr;
  mesh_ = nullptr;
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

bool NavMesh::Build(const std::vector<std::vector<Vec3>>& floors, const NavMeshSettings& s) {
  Clear();
  std::vector<float> verts;
  std::vector<int> tris;
  for (const std::vector<Vec3>& poly : floors) {
    bool finite = poly.size() >= 3;
    for (const Vec3& p : poly) finite = finite && p.IsFinite();
    if (!finite) {
      log::Warning("navigation: a floor polygon needs three or more finite points; skipped");
      continue;
    }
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
  const int nv = static_cast<int>(verts.size() / 3), nt = static_cast<int>(tris.size() / 3);
  if (nt == 0) {
    log::Warning("navigation: no floor to build a mesh from");
    return false;
  }

  rcConfig cfg{};
  cfg.cs = s.cellSize;
  cfg.ch = s.cellHeight;
  cfg.walkableSlopeAngle = 45.0f;
  cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
  cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / cfg.ch));
  // A little clearance beyond the radius: a collider exactly at a wall's
  // face already counts as touching it.
  cfg.walkableRadius = static_cast<int>(std::ceil((s.agentRadius + kClearance) / cfg.cs));
  cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
  cfg.maxSimplificationError = 1.3f;
  cfg.minRegionArea = 4;
  cfg.mergeRegionArea = 400;
  cfg.maxVertsPerPoly = 6;
  cfg.detailSampleDist = cfg.cs * 6.0f;
  cfg.detailSampleMaxError = cfg.ch;
  rcCalcBounds(verts.data(), nv, cfg.bmin, cfg.bmax);
  cfg.bmax[1] += s.agentHeight;
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

  rcContext ctx(false);
  RecastPtr<rcHeightfield> solid(rcAllocHeightfield());
  if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
    log::Warning("navigation: the floor is too large for a mesh");
    return false;
  }
  std::vector<unsigned char> areas(static_cast<size_t>(nt), 0);
  rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts.data(), nv, tris.data(), nt, areas.data());
  if (!rcRasterizeTriangles(&ctx, verts.data(), nv, tris.data(), areas.data(), nt, *solid, cfg.walkableClimb)) {
    log::Warning("navigation: rasterising the floor failed");
    return false;
  }
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

  RecastPtr<rcCompactHeightfield> chf(rcAllocCompactHeightfield());
  RecastPtr<rcContourSet> cset(rcAllocContourSet());
  RecastPtr<rcPolyMesh> pmesh(rcAllocPolyMesh());
  RecastPtr<rcPolyMeshDetail> dmesh(rcAllocPolyMeshDetail());
  bool ok = chf && cset && pmesh && dmesh &&
            rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf) &&
            rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf) && rcBuildDistanceField(&ctx, *chf) &&
            rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea) &&
            rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset) &&
            rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh) &&
            rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh);
  if (!ok || pmesh->npolys == 0) {
    log::Warning("navigation: the floor left nothing walkable");
    return false;
  }
  for (int i = 0; i < pmesh->npolys; ++i) {
    if (pmesh->areas[i] == RC_WALKABLE_AREA) pmesh->flags[i] = kWalkFlag;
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
  rcVcopy(params.bmin, pmesh->bmin);
  rcVcopy(params.bmax, pmesh->bmax);
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;
  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&params, &data, &size)) {
    log::Warning("navigation: the mesh data could not be made");
    return false;
  }
  mesh_ = dtAllocNavMesh();
  if (!mesh_ || dtStatusFailed(mesh_->init(data, size, DT_TILE_FREE_DATA))) {
    dtFree(data);
    Clear();
    log::Warning("navigation: the mesh could not be set up");
    return false;
  }
  query_ = dtAllocNavMeshQuery();
  if (!query_ || dtStatusFailed(query_->init(mesh_, kMaxQueryNodes))) {
    Clear();
    log::Warning("navigation: the mesh query could not be set up");
    return false;
  }
  return true;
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
