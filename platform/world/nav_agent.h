#pragma once
// An agent that walks its object over the navigation mesh of
// NavigationWorld::Current(). Paths are found at once (never pending) and
// followed at `speed`, turning the object towards where it walks; the
// object's height is left as it is. The agent stops when the remaining
// distance along the path is `stoppingDistance` or less.
//
// Agents walk together (DetourCrowd): each keeps `radius` from the others,
// steering around them and pushed aside by them, walking or standing (a
// stopped agent with `pushedWhenStopped` off only stands in their way).
//
// Who moves the object: the agent places it each frame. A rigid body on the
// same object is pushed by contacts and by velocities game code gives it (a
// knock-back, a dash); the agent follows such moves on the mesh and lets the
// body's velocity die away with `pushDrag`, so a push ends in a stop.
//
// Enabling puts the agent on the mesh when the object stands on it or near
// it; a disabled agent leaves the object where it is and forgets its path.
// When something else moves the object (physics, code), the agent follows it
// on the mesh. Distances are measured in the ground plane.
#include <cmath>
#include <cstdint>

#include "platform/runtime/component.h"
#include "platform/runtime/math.h"
#include "platform/runtime/ref.h"

struct dtCrowdAgentParams;

namespace engine {

class NavigationWorld;
class RigidBody;

class NavAgent : public Component {
 public:
  NavAgent() = default;
  NavAgent(const NavAgent& other);
  ~NavAgent() override;

  float speed = 3.5f;             // units per second
  float stoppingDistance = 0.0f;  // units
  float angularSpeed = 360.0f;    // degrees per second
  float acceleration = 60.0f;     // units per second per second
  float radius = 0.5f;            // kept from other agents
  // Per second: a body's push falls to 1/e in 1 / pushDrag seconds.
  float pushDrag = 6.0f;
  bool updateRotation = true;
  // Stopped agents keep their path and stand still.
  bool isStopped = false;
  // False: while stopped it is only something the others walk round (they
  // still see it, steer round it and make way); nobody pushes it and the
  // crowd does no work for it (a body lying where it fell). Released, it
  // walks and is pushed as any agent.
  bool pushedWhenStopped = true;
  // False: it neither steers round other agents nor is pushed by them; they
  // see it and make way (a hero who walks through his own followers).
  bool avoidsOthers = true;

  // False, with a warning, when the agent is off, not on the mesh, or the
  // point is not finite or not on or near the mesh. False without a warning
  // when no way joins the agent's place to the point (another place, an
  // island). A point cut off only by a blocked barrier gives the path to the
  // nearest point that can be reached.
  bool SetDestination(Vec3 target);
  Vec3 destination() const { return destination_; }
  bool hasPath() const { return hasPath_; }
  bool pathPending() const { return false; }
  void ResetPath();
  // Along the path to the destination; 0 without a path.
  float remainingDistance() const;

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
  void Leave();
  bool Plan(Vec3 goal);
  // The path to `goal`, whose nearest point on the mesh (`endRef`, `end`) was
  // found already.
  bool Plan(Vec3 goal, uint32_t endRef, float* end);
  // The nearest point on the mesh to `goal` within reach, by the open ways
  // or else by any.
  bool GoalOnMesh(Vec3 goal, uint32_t& ref, float* point) const;
  void BeforeCrowd(float delta);
  void AfterCrowd(float delta);
  // The remaining distance is measured when it is read, once after each
  // change of the path or the agent's place.
  void PathChanged() { remainingStale_ = true; }
  // No path, nothing left to walk (the crowd is not told).
  void ForgetPath();
  void MeasureRemaining() const;
  // True only when the remaining distance is surely more than `limit`: the
  // straight line to the path's end already is (no path is shorter).
  bool SurelyFartherThan(float limit) const;
  void MoveOnMesh(Vec3 goal);
  dtCrowdAgentParams CrowdParams() const;
  // The object's rigid body, looked up again only when the one found last is
  // gone or going.
  RigidBody* Body();

  NavigationWorld* world_ = nullptr;
  int index_ = -1;
  int crowdIndex_ = -1;
  bool onMesh_ = false;
  bool hasPath_ = false;
  bool morePath_ = false;  // the path found is a first part of a longer one
  Vec3 goal_{};            // asked for
  Vec3 destination_{};     // where the path ends
  Vec3 position_{};        // on the mesh
  Vec3 written_{};         // where the agent last put its object
  Vec3 before_{};          // on the mesh before this frame's walk
  Vec3 velocity_{};
  Vec3 override_{};
  bool velocityOverride_ = false;
  bool finalStep_ = false;
  mutable float remaining_ = 0;
  mutable bool remainingStale_ = false;
  float crowdSpeed_ = 0;  // the crowd's top speed for this agent this frame
  bool leftStill_ = false;  // left out of the crowd's own work, standing firm
  // What the crowd's parameters for this agent were last made of.
  struct ParamsMadeOf {
    float radius, acceleration, speed, height;
    bool avoidsOthers;
    bool operator==(const ParamsMadeOf&) const = default;
  };
  ParamsMadeOf paramsOf_{};
  bool paramsKnown_ = false;
  // The object's turn when its yaw was last worked out, and that yaw.
  Quat yawOf_{NAN, NAN, NAN, NAN};
  float yaw_ = 0;
  Ref<RigidBody> body_;
};

}  // namespace engine
