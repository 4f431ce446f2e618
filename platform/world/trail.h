#pragma once
// A trail behind a moving object: switched on and off through the
// component's enabled flag, its length in seconds and colour are values the
// renderer reads.
#include "platform/runtime/component.h"
#include "platform/runtime/math.h"

namespace engine {

class Trail : public Component {
 public:
  float time = 0.3f;  // seconds a point of the trail lasts
  Color color = Color::White();
  bool emitting = true;
  // Forgets the points drawn so far: the renderer drops its points when
  // this count moves.
  void Clear() { ++clearCount; }
  int clearCount = 0;
};

}  // namespace engine
