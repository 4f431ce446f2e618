#pragma once
// What a solid contact hook is told about the other side of the contact.
#include <string_view>

#include "platform/runtime/math.h"

namespace engine {

class Collider;
class GameObject;
class RigidBody;
class Transform;

struct Collision {
  Collider* collider = nullptr;    // the other collider
  GameObject* gameObject = nullptr;  // its object
  RigidBody* rigidbody = nullptr;  // its rigid body, if it has one
  // First contact point (world, at the receiver's height) and the normal
  // pointing from the other collider towards the receiver. Zero on exit.
  Vec3 point{};
  Vec3 normal{};
  // Velocity of the other body relative to the receiver's (ground plane).
  Vec3 relativeVelocity{};

  Transform& transform() const;
  bool CompareTag(std::string_view tag) const;
};

}  // namespace engine
