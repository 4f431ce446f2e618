#pragma once
// A tiled navigation mesh over Recast/Detour, built tile by tile from floor
// outlines in the ground plane. Positions are world positions; mesh heights
// come back about one cell height above the floor they were built from.
//
// The tile grid starts at the world origin; tile (tx, tz) covers x from
// tx * tileWorldSize() and z from tz * tileWorldSize(). Only tiles with
// something walkable exist.
#include <cstdint>
#include <string>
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
  // Side of a square tile, rounded to whole cells.
  float tileSize = 24.0f;
};

struct NavMeshHit {
  Vec3 position{};
  float distance = 0;
  bool hit = false;
};

// What one tile is built from: the outlines that reach into it (its border
// included). Walls are taken out of the floor before the agent's clearance
// is kept from their edges; barrier outlines become polygons of their own.
struct NavTileInput {
  struct Barrier {
    const std::vector<Vec3>* outline;
    bool blocked;
  };
  std::vector<const std::vector<Vec3>*> floors;
  std::vector<const std::vector<Vec3>*> walls;
  std::vector<Barrier> barriers;  // at most kMaxBarriersPerTile
};

// A tile made from its input but not yet in the mesh. Making one touches
// nothing shared, so tiles can be made on several threads at once; putting
// them into the mesh is the frame thread's.
class NavTile {
 public:
  NavTile() = default;
  ~NavTile();
  NavTile(NavTile&& other) noexcept;
  NavTile& operator=(NavTile&& other) noexcept;
  NavTile(const NavTile&) = delete;
  NavTile& operator=(const NavTile&) = delete;

  int tx = 0, tz = 0;
  int polygons = 0;     // 0: nothing walkable came out
  std::string warning;  // why it failed, for the log; empty when it did not

 private:
  friend class NavMesh;
  unsigned char* data_ = nullptr;  // Detour's tile data, owned until added
  int size_ = 0;
};

class NavMesh {
 public:
  // Polygon flags: open polygons are walked; blocked ones only count when
  // asking whether a place is joined at all.
  static constexpr uint16_t kOpen = 1;
  static constexpr uint16_t kBlocked = 2;
  static constexpr int kMaxBarriersPerTile = 62;

  NavMesh();
  ~NavMesh();
  NavMesh(const NavMesh&) = delete;
  NavMesh& operator=(const NavMesh&) = delete;

  // An empty tiled mesh; false when Detour refuses the grid.
  bool Init(const NavMeshSettings& settings);
  bool initialized() const { return mesh_ != nullptr; }
  void Clear();
  // At least one tile with polygons.
  bool built() const { return tiles_ > 0; }
  int polygonCount() const;
  int tileCount() const { return tiles_; }
  float tileWorldSize() const { return tileWorld_; }
  // How far outside its square a tile looks at the floor.
  float tileBorder() const;

  // (Re)builds the tile at (tx, tz); barrier i of the input becomes area
  // i + 1 of the tile. Returns the tile's polygon count (0: no tile left).
  int BuildTile(int tx, int tz, const NavTileInput& input);
  // The two halves of BuildTile: making the tile reads only the settings
  // (safe on any thread while the mesh's grid stays as it is); adding it
  // replaces the tile at its place, or removes it when nothing came out,
  // logs its warning and returns its polygon count.
  NavTile MakeTile(int tx, int tz, const NavTileInput& input) const;
  int AddTile(NavTile& tile);
  void RemoveTile(int tx, int tz);
  // Sets the flags of the polygons of `tile` that came from barrier i.
  void SetBarrierFlags(int tx, int tz, int barrier, bool blocked);

  // The nearest mesh point no farther than `maxDistance` from `position`,
  // measured in the ground plane (x, z).
  bool SamplePosition(Vec3 position, float maxDistance, NavMeshHit& hit) const;
  // The nearest open polygon within a box of `halfExtents` around `position`.
  bool FindNearest(Vec3 position, Vec3 halfExtents, uint32_t& polygon, Vec3& point) const;

  dtNavMesh* detourMesh() const { return mesh_; }
  dtNavMeshQuery* query() const { return query_; }
  // A second query on the same mesh with a small node pool, for path
  // searches that stay near their start (see FindPath).
  dtNavMeshQuery* shortQuery() const { return shortQuery_; }
  // A path search from startRef to endRef, as the full query finds it: the
  // short query is tried first and the full one asked again only when the
  // short one ran out of nodes or failed.
  uint32_t FindPath(uint32_t startRef, uint32_t endRef, const float* startPos, const float* endPos,
                    const dtQueryFilter& filter, uint32_t* path, int* count, int maxPath) const;
  // Open polygons only.
  const dtQueryFilter& filter() const { return *filter_; }
  // Open and blocked polygons.
  const dtQueryFilter& anyWayFilter() const { return *anyWay_; }
  // Grows with every change of the tiles or of their polygons' flags: an
  // answer found on the mesh holds while this stays the same.
  uint64_t version() const { return version_; }

 private:
  dtNavMesh* mesh_ = nullptr;
  dtNavMeshQuery* query_ = nullptr;
  dtNavMeshQuery* shortQuery_ = nullptr;
  dtQueryFilter* filter_;
  dtQueryFilter* anyWay_;
  NavMeshSettings settings_;
  float tileWorld_ = 0;
  int tileCells_ = 0;
  int tiles_ = 0;
  uint64_t version_ = 1;
};

}  // namespace engine
