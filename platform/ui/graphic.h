#pragma once
// A widget that draws something: a text or an image. It is drawn while it is
// enabled and its object active, and it takes taps while it is also a raycast
// target (blocking whatever lies beneath it).
#include "platform/runtime/component.h"
#include "platform/runtime/math.h"

namespace engine {

class Graphic : public Component {
 public:
  Color color = Color::White();
  bool raycastTarget = true;

  // Alpha only, the colour kept (fades).
  void SetAlpha(float alpha) { color.a = alpha; }
};

}  // namespace engine
