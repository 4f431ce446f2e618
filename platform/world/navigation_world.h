#pragma once
// The navigation of the world scene: the floor polygons of each place, the
// mesh built from them and the agents that walk on it.
//
// Process-wide access: the newest NavigationWorld alive is
// NavigationWorld::Current() (nullptr when there is none). Create it after
// the Engine and destroy it before; it registers itself as an engine system.
//
// A scene registers its floor while it is built: each room and corridor adds
// its walkable outline with AddFloor/AddFloorRect. The mesh is built when the
// scene has been built (OnSceneLoaded), or at once with Build(). Loading a
// scene drops the floor and the mesh first. Agents move their objects each
// frame in OnUpdate, on scaled time.
#include <vector>

#include "platform/runtime/engine.h"
#include "platform/runtime/math.h"
#include "platform/world/nav_mesh.h"

namespace engine {

class NavAgent;

class NavigationWorld : public EngineSystem {
 public:
  explicit NavigationWorld(Engine& engine);
  ~NavigationWorld() override;
  NavigationWorld(const NavigationWorld&) = delete;
  NavigationWorld& operator=(const NavigationWorld&) = delete;

  static NavigationWorld* Current();

  NavMeshSettings& settings() { return settings_; }

  // A convex walkable outline; each point's y is the floor height there.
  void AddFloor(std::vector<Vec3> outline);
  // A walkable rectangle at height y.
  void AddFloorRect(float minX, float minZ, float maxX, float maxZ, float y = 0);
  void ClearFloors();
  int floorCount() const { return static_cast<int>(floors_.size()); }

  // Builds the mesh from the floor registered so far and puts every enabled
  // agent back on it. False when nothing walkable came out.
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
  void AddAgent(NavAgent& agent);
  void RemoveAgent(NavAgent& agent);

  Engine* engine_;
  NavigationWorld* previous_ = nullptr;
  NavMeshSettings settings_;
  std::vector<std::vector<Vec3>> floors_;
  bool floorChanged_ = false;
  NavMesh mesh_;
  std::vector<NavAgent*> agents_;
};

}  // namespace engine
