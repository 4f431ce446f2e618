#pragma once
// A navigation mesh over Recast/Detour, built from floor polygons in the
// ground plane. Positions are world positions; mesh heights come back about
// one cell height above the floor they were built from.
#include <cstdint>
#include <vector>

#include "platform/runtime/math.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace engine {

struct NavMeshSettings {
  float cellSize = 0.2f;    // horizontal voxel size
  float cellHeight = 0.1f;  // vertical voxel size
  // The walkable area keeps more than this from the floor's open edges (at
  // least 0.05 more, rounded up to whole cells): colliders of walking units up
  // to this radius stay clear of walls standing on those edges.
  float agentRadius = 0.5f;
  float agentHeight = 2.0f;
  float agentClimb = 0.4f;
};

struct NavMeshHit {
  Vec3 position{};
  float distance = 0;
  bool hit = false;
};

class NavMesh {
 public:
  NavMesh();
  ~NavMesh();
  NavMesh(const NavMesh&) = delete;
  NavMesh& operator=(const NavMesh&) = delete;

  // Each polygon is a convex outline (x, z; its own y is the floor height),
  // either winding. Replaces any mesh built before; false when nothing
  // walkable came out.
  bool Build(const std::vector<std::vector<Vec3>>& floors, const NavMeshSettings& settings);
  void Clear();
  bool built() const { return mesh_ != nullptr; }
  int polygonCount() const;

  // The nearest mesh point no farther than `maxDistance` from `position`,
  // measured in the ground plane (x, z).
  bool SamplePosition(Vec3 position, float maxDistance, NavMeshHit& hit) const;
  // The nearest polygon within a box of `halfExtents` around `position`.
  bool FindNearest(Vec3 position, Vec3 halfExtents, uint32_t& polygon, Vec3& point) const;

  dtNavMesh* detourMesh() const { return mesh_; }
  dtNavMeshQuery* query() const { return query_; }
  const dtQueryFilter& filter() const { return *filter_; }

 private:
  dtNavMesh* mesh_ = nullptr;
  dtNavMeshQuery* query_ = nullptr;
  dtQueryFilter* filter_;
};

}  // namespace engine
