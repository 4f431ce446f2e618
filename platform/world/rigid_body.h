#pragma once
// A moving body in the ground plane (world x and z; height stays on the
// transform). Dynamic bodies are pushed by contacts; kinematic ones only move
// by their velocity. The colliders of the same object and of its descendants
// (down to one with a rigid body of its own) hang on it.
//
// The body follows its object when code moves or turns the object, and the
// object follows the body after each physics step. Velocities are 3D in and
// out; only x and z are applied (y reads back as 0).
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/runtime/component.h"
#include "platform/runtime/math.h"

class b2Body;

namespace engine {

class Collider;
class PhysicsWorld;

class RigidBody : public Component {
 public:
  RigidBody() = default;
  RigidBody(const RigidBody& other);
  ~RigidBody() override;

  Vec3 velocity() const;
  // A non-finite velocity is refused with a warning.
  void SetVelocity(Vec3 velocity);

  bool isKinematic() const { return kinematic_; }
  void SetKinematic(bool kinematic);
  // No turning from contacts (the object's own turns still move the body).
  bool freezeRotation() const { return freezeRotation_; }
  void SetFreezeRotation(bool freeze);
  float mass() const { return mass_; }
  void SetMass(float mass);
  // Linear damping per second (0: keeps its speed).
  float drag() const { return drag_; }
  void SetDrag(float drag);

  bool inWorld() const { return body_ != nullptr && !parked_; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;

  bool kinematic_ = false;
  bool freezeRotation_ = false;
  float mass_ = 1.0f;
  float drag_ = 0.0f;
  Vec3 velocity_{};  // kept while out of the world

  PhysicsWorld* world_ = nullptr;  // set while it takes part, and while parked
  b2Body* body_ = nullptr;
  int index_ = -1;  // in the world's list of bodies taking part
  // Switched off with its object: the Box2D body is kept, disabled.
  bool parked_ = false;
  // Kinematic with triggers only: a dynamic body in Box2D (sensors are never
  // pushed), so that Box2D itself finds what the triggers overlap.
  bool sensorOnly_ = false;
  std::vector<Collider*> riders_;  // colliders whose fixtures hang on it
  Vec3 syncedPosition_{};
  Quat syncedRotation_{};
  // The turn the body was last placed with and its Box2D angle (none yet).
  Quat placedRotation_{NAN, NAN, NAN, NAN};
  float placedAngle_ = 0;
};

}  // namespace engine
