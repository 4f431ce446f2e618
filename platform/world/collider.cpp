/*
 * Holds a collider's shape settings and passes each change on to the physics world it is
 * registered with. Setters store the values and then call Rebuild, which does nothing while world_
 * is null, so a shape may be set before the collider is enabled.
 */
#include "platform/world/collider.h"

#include "platform/runtime/game_object.h"
#include "platform/runtime/log.h"
#include "platform/world/physics_world.h"
#include "platform/world/rigid_body.h"

namespace engine {

// Copies the settings only; the world pointers and indices keep their defaults, so the copy starts
// unregistered and does not share the other's fixtures.
Collider::Collider(const Collider& other)
    : Component(other),
      shape_(other.shape_),
      radius_(other.radius_),
      size_(other.size_),
      height_(other.height_),
      direction_(other.direction_),
      center_(other.center_),
      moreBoxes_(other.moreBoxes_),
      trigger_(other.trigger_) {}

Collider::~Collider() {
  // Tests world_ alone, because a parked collider is still known to its world.
  if (world_) world_->ForgetCollider(*this);
}

void Collider::OnEnable() {
  PhysicsWorld* world = PhysicsWorld::Current();
  // Adds a collider that has no world, or one parked in this same world; one already taking part
  // is not added twice.
  if (world && (world_ == nullptr || (parked_ && world_ == world))) world->AddCollider(*this);
}

void Collider::OnDisable() {
  if (world_ && !parked_) world_->RemoveCollider(*this);
}

void Collider::Rebuild() {
  if (world_) world_->RebuildCollider(*this);
}

void Collider::SetSphere(float radius, Vec3 center) {
  shape_ = ColliderShape::Sphere;
  moreBoxes_.clear();
  radius_ = radius;
  center_ = center;
  Rebuild();
}

void Collider::SetBox(Vec3 size, Vec3 center) {
  shape_ = ColliderShape::Box;
  size_ = size;
  center_ = center;
  moreBoxes_.clear();
  Rebuild();
}

void Collider::SetBoxes(const std::vector<ColliderBox>& boxes) {
  if (boxes.empty()) {
    log::Warning("physics: collider on '" + name() + "' given no boxes; it keeps its shape");
    return;
  }
  shape_ = ColliderShape::Box;
  // The first box lives in size_ and center_, so three boxes leave two in moreBoxes_.
  size_ = boxes.front().size;
  center_ = boxes.front().center;
  moreBoxes_.assign(boxes.begin() + 1, boxes.end());
  Rebuild();
}

void Collider::SetCapsule(float radius, float height, int direction, Vec3 center) {
  shape_ = ColliderShape::Capsule;
  moreBoxes_.clear();
  radius_ = radius;
  height_ = height;
  direction_ = direction;
  center_ = center;
  Rebuild();
}

void Collider::SetTrigger(bool trigger) {
  // An unchanged flag returns early and spares the rebuild.
  if (trigger_ == trigger) return;
  trigger_ = trigger;
  Rebuild();
}

RigidBody* Collider::attachedRigidbody() const {
  // While taking part, the body recorded at registration answers; otherwise the search climbs from
  // the object itself, so the nearest body wins.
  if (world_ && !parked_) return rigidBody_;
  for (const Transform* t = &transform(); t; t = t->parent()) {
    if (RigidBody* rb = t->gameObject().GetComponent<RigidBody>()) return rb;
  }
  return nullptr;
}

}  // namespace engine
