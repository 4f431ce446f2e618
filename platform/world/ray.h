#pragma once
// Rays and what a ray cast hit.
#include "platform/runtime/math.h"

namespace engine {

class Collider;

struct Ray {
  Vec3 origin{};
  Vec3 direction{0, 0, 1};  // unit length
  Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

struct RaycastHit {
  Vec3 point{};
  Vec3 normal{};
  float distance = 0;
  Collider* collider = nullptr;  // nullptr when the floor was hit
};

}  // namespace engine
