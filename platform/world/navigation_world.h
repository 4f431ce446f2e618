#pragma once
// The navigation of the world scene: the floor of each place, the tiled mesh
// built from it and the agents that walk on it.
//
// Process-wide access: the newest NavigationWorld alive is
// NavigationWorld::Current() (nullptr when there is none). Create it after
// the Engine and destroy it before; it registers itself as an engine system.
//
// Places. The world is cut into square tiles (settings().tileSize units);
// only tiles under some floor exist. Each place (the town, a labyrinth area)
// registers its floor (convex walkable outlines), its walls (outlines taken
// out of the floor, e.g. pillars) and its barriers (ways that open and close)
// while the scene is built. A place is built when asked (BuildPlace), or when
// the scene has been built if it was added with `buildAtLoad`. Building a
// place (re)builds every tile under its floor; places that share a tile are
// both in it. Floor added with AddFloor/AddFloorRect belongs to the unnamed
// place "", built at load. Loading a scene drops every place and the mesh.
//
// Barriers. A barrier is a convex outline on a place's floor (a gate, a
// room's way on). Its polygons stay in the mesh; while it is blocked paths go
// around it or end before it. Switching it is immediate (polygon flags).
//
// Agents move their objects each frame in OnUpdate, on scaled time, together
// (DetourCrowd), so they keep apart from each other.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/runtime/engine.h"
#include "platform/runtime/math.h"
#include "platform/world/nav_mesh.h"

class dtCrowd;

namespace engine {

class NavAgent;

// A handle to a barrier; 0 is none.
using NavBarrier = int;

class NavigationWorld : public EngineSystem {
 public:
  explicit NavigationWorld(Engine& engine);
  ~NavigationWorld() override;
  NavigationWorld(const NavigationWorld&) = delete;
  NavigationWorld& operator=(const NavigationWorld&) = delete;

  static NavigationWorld* Current();

  // Change before the first build; the tile grid is fixed by then.
  NavMeshSettings& settings() { return settings_; }

  // ---- places
  // Registers a place (or adds to one registered before). Outlines are convex,
  // either winding; each point's y is the floor height there.
  void AddPlace(const std::string& place, std::vector<std::vector<Vec3>> floors,
                std::vector<std::vector<Vec3>> walls = {}, bool buildAtLoad = false);
  void AddPlaceFloor(const std::string& place, std::vector<Vec3> outline);
  void AddPlaceFloorRect(const std::string& place, float minX, float minZ, float maxX, float maxZ, float y = 0);
  void AddPlaceWall(const std::string& place, std::vector<Vec3> outline);
  void AddPlaceWallRect(const std::string& place, float minX, float minZ, float maxX, float maxZ, float y = 0);
  // Builds (or rebuilds) the tiles under the place's floor. False when the
  // place is unknown or nothing walkable came out.
  bool BuildPlace(const std::string& place);
  // The same for several places at once (a tile they share is built once);
  // for each, whether something walkable came out under it.
  std::vector<bool> BuildPlaces(const std::vector<std::string>& places);
  bool HasPlace(const std::string& place) const;
  bool IsPlaceBuilt(const std::string& place) const;
  // Rebuilds the one tile under `position` from every place over it; false
  // when no floor is there.
  bool RebuildTileAt(Vec3 position);
  int tileCount() const;

  // ---- barriers
  // A way on `place` that can be blocked. Added to a built place, its tiles
  // are rebuilt at once.
  NavBarrier AddBarrier(const std::string& place, std::vector<Vec3> outline, bool blocked = true);
  NavBarrier AddBarrierRect(const std::string& place, float minX, float minZ, float maxX, float maxZ,
                            bool blocked = true, float y = 0);
  void SetBlocked(NavBarrier barrier, bool blocked);
  bool IsBlocked(NavBarrier barrier) const;

  // ---- the unnamed place (kept for simple scenes)
  // A convex walkable outline; each point's y is the floor height there.
  void AddFloor(std::vector<Vec3> outline);
  // A walkable rectangle at height y.
  void AddFloorRect(float minX, float minZ, float maxX, float maxZ, float y = 0);
  // Drops every place, barrier and tile.
  void ClearFloors();
  // Floor outlines registered, all places together.
  int floorCount() const;

  // Builds every place and puts every enabled agent back on the mesh. False
  // when nothing walkable came out.
  bool Build();
  const NavMesh& mesh() const { return mesh_; }

  // The nearest mesh point within `maxDistance` (ground plane).
  bool SamplePosition(Vec3 position, float maxDistance, NavMeshHit& hit) const;

  int agentCount() const { return static_cast<int>(agents_.size()); }

  void OnUpdate(float delta) override;
  void OnSceneUnloading(int buildIndex) override;
  void OnSceneLoaded(int buildIndex) override;

 private:
  friend class NavAgent;
  struct Outline {
    std::vector<Vec3> points;
    float minX, minZ, maxX, maxZ;
  };
  struct Place {
    std::vector<Outline> floors;
    std::vector<Outline> walls;
    bool buildAtLoad = false;
    bool built = false;
  };
  struct Barrier {
    std::string place;
    Outline outline;
    bool blocked = true;
  };
  struct TileBounds {
    int minX, minZ, maxX, maxZ;
  };
  // What one tile is built from, and the barriers built into it.
  struct TileJob {
    int tx = 0, tz = 0;
    NavTileInput input;
    std::vector<NavBarrier> barriers;
    bool tooManyBarriers = false;
  };

  static Outline MakeOutline(std::vector<Vec3> points);
  Place& PlaceNamed(const std::string& place);
  bool EnsureMesh();
  void DropMesh();
  TileJob TileInputAt(int tx, int tz) const;
  // Puts a made tile into the mesh; its polygon count.
  int PlaceTile(const TileJob& job, NavTile& tile);
  TileBounds TilesUnder(const Outline& outline) const;
  void AddTilesUnder(const Place& place, std::vector<std::pair<int, int>>& tiles) const;
  // Builds each tile listed once (the list may repeat; tiles are made on
  // several threads), then puts agents back. The polygon count of each tile
  // of the sorted list without repeats.
  std::vector<int> BuildTiles(std::vector<std::pair<int, int>> tiles);
  static bool AnyPolygons(const std::vector<int>& polygons);
  void SettleRemaining();
  void AfterTilesChanged();
  void AddAgent(NavAgent& agent);
  void RemoveAgent(NavAgent& agent);
  // The crowd the agents walk in, made with the mesh; grown when full.
  dtCrowd* crowd();
  int AddToCrowd(const float* position, NavAgent& agent);
  void GrowCrowd();

  // The nearest mesh points found for the destinations asked for lately
  // (NavAgent::GoalOnMesh): the enemies chasing one target all ask for the
  // same point in a frame, and a standing target is asked for frame after
  // frame. An answer holds while the mesh's version stays the same.
  struct GoalAnswer {
    uint64_t version = 0;  // 0: none yet
    uint32_t goal[3] = {};  // the point's bits
    uint32_t reach[2] = {};  // the search box's bits
    bool found = false;
    uint32_t ref = 0;
    float point[3] = {};
  };
  static constexpr size_t kGoalAnswers = 16;

  Engine* engine_;
  NavigationWorld* previous_ = nullptr;
  std::array<GoalAnswer, kGoalAnswers> goalAnswers_{};
  NavMeshSettings settings_;
  std::unordered_map<std::string, Place> places_;
  std::vector<std::string> placeOrder_;
  std::vector<Barrier> barriers_;  // handle - 1
  // Per tile, the barriers built into it (barrier i of the tile is area i + 1).
  std::unordered_map<int64_t, std::vector<NavBarrier>> tileBarriers_;
  NavMesh mesh_;
  std::vector<NavAgent*> agents_;
  dtCrowd* crowd_ = nullptr;
  int crowdCapacity_ = 0;
};

}  // namespace engine
