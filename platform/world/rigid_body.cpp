/*
 * Keeps the body's settings in fields that outlast any Box2D body, and passes each change on at
 * once while there is one. Enabling and disabling enter and leave the current PhysicsWorld;
 * refused values leave both field and body as they were.
 */
#include "platform/world/rigid_body.h"

#include <box2d/box2d.h>

#include <cmath>

#include "platform/runtime/game_object.h"
#include "platform/runtime/log.h"
#include "platform/world/box2d_units.h"
#include "platform/world/physics_world.h"

namespace engine {

// The copy takes the settings and the present velocity but no world or body, so it joins a world
// through its own OnEnable.
RigidBody::RigidBody(const RigidBody& other)
    : Component(other),
      kinematic_(other.kinematic_),
      freezeRotation_(other.freezeRotation_),
      mass_(other.mass_),
      drag_(other.drag_),
      velocity_(other.velocity()) {}

RigidBody::~RigidBody() {
  if (world_) world_->ForgetBody(*this);
}

void RigidBody::OnEnable() {
  PhysicsWorld* world = PhysicsWorld::Current();
  // A parked body goes back only to the world it is parked in; one already taking part is not
  // added again.
  if (world && (world_ == nullptr || (parked_ && world_ == world))) world->AddBody(*this);
}

void RigidBody::OnDisable() {
  if (world_ && !parked_) world_->RemoveBody(*this);
}

Vec3 RigidBody::velocity() const {
  if (body_ == nullptr) return {velocity_.x, 0, velocity_.z};
  return box2d_units::ToWorld(body_->GetLinearVelocity());
}

void RigidBody::SetVelocity(Vec3 velocity) {
  if (!velocity.IsFinite()) {
    log::Warning("physics: non-finite velocity for '" + name() + "' refused");
    return;
  }
  velocity_ = velocity;
  if (body_) body_->SetLinearVelocity(box2d_units::ToBox(velocity.x, velocity.z));
}

void RigidBody::SetKinematic(bool kinematic) {
  if (kinematic_ == kinematic) return;
  kinematic_ = kinematic;
  if (body_) world_->UpdateBodyType(*this);
}

void RigidBody::SetFreezeRotation(bool freeze) {
  freezeRotation_ = freeze;
  if (body_) body_->SetFixedRotation(freeze);
}

void RigidBody::SetMass(float mass) {
  if (!std::isfinite(mass) || mass <= 0) {
    log::Warning("physics: mass of '" + name() + "' must be positive");
    return;
  }
  mass_ = mass;
  if (body_) world_->ApplyMass(*this);
}

void RigidBody::SetDrag(float drag) {
  if (!std::isfinite(drag) || drag < 0) {
    log::Warning("physics: drag of '" + name() + "' must be zero or more");
    return;
  }
  drag_ = drag;
  // A kinematic body gets no damping, while drag_ still keeps the value.
  if (body_) body_->SetLinearDamping(kinematic_ ? 0.0f : drag);
}

}  // namespace engine
