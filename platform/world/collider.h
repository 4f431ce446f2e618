#pragma once
// A collision or trigger volume on an object. Physics runs in the ground
// plane: the shape's footprint on the x/z plane is what touches; heights are
// only used by ray casts (a shape stands as a vertical prism around its
// centre).
//
// A collider hangs on the RigidBody of its own object, or else of its nearest
// ancestor that has one (a hitbox under an enemy is part of the enemy's body,
// and never touches it); with none it is static (walls, room volumes) and
// follows its object when code moves it. It registers with
// PhysicsWorld::Current() when enabled and leaves it when disabled or
// destroyed; leaving ends its contacts with an Exit to the other side (see
// physics_world.h). Sizes are multiplied by the object's scale when the
// collider is (re)built.
//
// Default shape: a sphere of radius 0.5 at the object's origin, solid.
#include <cstdint>
#include <vector>

#include "platform/runtime/component.h"
#include "platform/runtime/math.h"

class b2Body;
class b2Fixture;

namespace engine {

class PhysicsWorld;
class RigidBody;

enum class ColliderShape { Sphere, Box, Capsule };

// One box of a collider made of several (`Collider::SetBoxes`).
struct ColliderBox {
  Vec3 size{1, 1, 1};  // the full extent on each axis
  Vec3 center{};
};

class Collider : public Component {
 public:
  Collider() = default;
  Collider(const Collider& other);
  ~Collider() override;

  // Shape. A shape with no ground-plane area (zero or negative radius, width
  // or depth, or a non-finite value) is refused with a warning and the
  // collider then takes no part in physics until a valid shape is set.
  void SetSphere(float radius, Vec3 center = {});
  // `size` is the full extent on each axis.
  void SetBox(Vec3 size, Vec3 center = {});
  // A union of boxes (a room with alcoves), one volume: a body that moves
  // from one box into another touching it stays in the collider, with one
  // Enter when it comes into the first and one Exit when it has left them
  // all. The first box is size() and center(), the others moreBoxes().
  // Needs at least one box.
  void SetBoxes(const std::vector<ColliderBox>& boxes);
  // `height` is the full length including both caps; `direction` is the
  // axis the capsule lies along: 0 x, 1 y (upright), 2 z.
  void SetCapsule(float radius, float height, int direction = 1, Vec3 center = {});

  ColliderShape shape() const { return shape_; }
  float radius() const { return radius_; }
  Vec3 size() const { return size_; }
  float height() const { return height_; }
  int direction() const { return direction_; }
  Vec3 center() const { return center_; }
  // The boxes after the first of a box collider set by SetBoxes; none after SetBox.
  const std::vector<ColliderBox>& moreBoxes() const { return moreBoxes_; }

  bool isTrigger() const { return trigger_; }
  void SetTrigger(bool trigger);

  // The rigid body of this object, if any.
  RigidBody* attachedRigidbody() const;
  // True while it takes part in physics (registered with a valid shape, on a
  // layer that touches some layer).
  bool inWorld() const { return !fixtures_.empty() && !parked_; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  friend class RigidBody;
  void Rebuild();

  ColliderShape shape_ = ColliderShape::Sphere;
  float radius_ = 0.5f;
  Vec3 size_{1, 1, 1};
  float height_ = 2.0f;
  int direction_ = 1;
  Vec3 center_{};
  std::vector<ColliderBox> moreBoxes_;
  bool trigger_ = false;

  // World state, never copied.
  PhysicsWorld* world_ = nullptr;   // set while it takes part, and while parked
  bool static_ = false;             // on a static body of its own: it rides no rigid body
  b2Body* body_ = nullptr;          // the body its fixtures hang on
  RigidBody* rigidBody_ = nullptr;  // the rigid body it rides: its object's or an ancestor's
  std::vector<b2Fixture*> fixtures_;
  uint32_t id_ = 0;
  int layer_ = 0;
  bool idle_ = false;     // its layer touches no layer: no shapes in Box2D
  // A trigger found by query (see physics_world.h): its fixtures hang on a
  // disabled body of their own (shelf_), out of the broad phase, in the
  // places they would have on body_.
  bool queried_ = false;
  b2Body* shelf_ = nullptr;
  int queryIndex_ = -1;   // in the world's list of triggers found by query
  int index_ = -1;        // in the world's taking-part list
  int staticIndex_ = -1;  // in the world's list of static colliders
  int riderIndex_ = -1;   // in its rigid body's riders
  int pairCount_ = 0;     // touching pairs it is in
  uint32_t nearby_ = 0;  // a static trigger: the shapes its last look found near it
  // Switched off with its fixtures kept on a disabled body (a pooled object);
  // back on, it takes part again without being built anew.
  bool parked_ = false;
  Vec3 syncedPosition_{};
  Quat syncedRotation_{};
  uint64_t syncedChange_ = 0;  // the object's Transform::lastChange() then
  // The contact hooks (HookBit) some component of its object overrides, as
  // of the object's components version.
  uint16_t contactHooks_ = 0;
  uint32_t hooksVersion_ = ~0u;
  // Riding a body of an ancestor, or static: its pose in the body (the world
  // for static ones) when last built.
  Vec3 riderPosition_{};
  float riderYaw_ = 0;
  // Riding the body of its parent: its pose in the parent and the body's
  // scale when last compared with the pose it was built at.
  bool riderLocalKnown_ = false;
  Vec3 riderLocal_{};
  Quat riderLocalRotation_{};
  Vec3 riderBodyScale_{};
};

}  // namespace engine
