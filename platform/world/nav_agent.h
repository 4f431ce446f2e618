#pragma once
// An agent that walks its object over the navigation mesh of
// NavigationWorld::Current(). Paths are found at once (never pending) and
// followed corner by corner at `speed`, turning the object towards where it
// walks; the object's height is left as it is. The agent stops when the
// remaining distance along the path is `stoppingDistance` or less.
//
// Enabling puts the agent on the mesh when the object stands on it or near
// it; a disabled agent leaves the object where it is and forgets its path.
// When something else moves the object (physics, code), the agent follows it
// on the mesh. Distances are measured in the ground plane.
#include <cstdint>
#include <memory>

#include "platform/runtime/component.h"
#include "platform/runtime/math.h"

class dtPathCorridor;

namespace engine {

class NavigationWorld;

class NavAgent : public Component {
 public:
  NavAgent();
  NavAgent(const NavAgent& other);
  ~NavAgent() override;

  float speed = 3.5f;             // units per second
  float stoppingDistance = 0.0f;  // units
  float angularSpeed = 360.0f;    // degrees per second
  bool updateRotation = true;
  // Stopped agents keep their path and stand still.
  bool isStopped = false;

  // False, with a warning, when the agent is off, not on the mesh, or the
  // point is not finite or not on or near the mesh. An unreachable point
  // gives the path to the nearest reachable one.
  bool SetDestination(Vec3 target);
  Vec3 destination() const { return destination_; }
  bool hasPath() const { return hasPath_; }
  bool pathPending() const { return false; }
  void ResetPath();
  // Along the path to the destination; 0 without a path.
  float remainingDistance() const { return remaining_; }

  Vec3 velocity() const { return velocity_; }
  // Replaces the velocity for this frame.
  void SetVelocity(Vec3 velocity);

  bool isOnNavMesh() const { return onMesh_; }
  // Moves the agent and its object to the mesh point nearest `position`
  // (within a unit); false when there is none.
  bool Warp(Vec3 position);

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class NavigationWorld;
  bool Snap(Vec3 position, float reach);
  void Plan();
  void Move(float delta);
  void UpdateRemaining();

  NavigationWorld* world_ = nullptr;
  int index_ = -1;
  std::unique_ptr<dtPathCorridor> corridor_;
  bool onMesh_ = false;
  bool hasPath_ = false;
  Vec3 destination_{};
  Vec3 position_{};  // on the mesh
  Vec3 written_{};   // where the agent last put its object
  Vec3 velocity_{};
  bool velocityOverride_ = false;
  float remaining_ = 0;
};

}  // namespace engine
