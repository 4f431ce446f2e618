#pragma once
// The receiving end of pointer events. The UI system hit-tests the raycast
// graphics and sends each event to the nearest object at or above the hit
// that carries a handler for it; every enabled handler on that object hears it.
//   press handlers (down, up, click): buttons, toggles, sliders, input fields,
//     PointerEvents
//   drag handlers (drag while held): sliders, scroll views
#include "platform/runtime/component.h"
#include "platform/runtime/math.h"

namespace engine {

struct PointerEvent {
  int pointerId = 0;  // finger id; -1 for the mouse
  Vec2 position;      // screen pixels, origin bottom-left
  Vec2 pressPosition;
  Vec2 delta;         // since the previous event of this pointer
};

class PointerTarget : public Component {
 public:
  virtual bool HandlesPress() const { return false; }
  virtual bool HandlesDrag() const { return false; }
  // Can become the selected element when pressed.
  virtual bool CanSelect() const { return false; }

  virtual void OnPointerDown(const PointerEvent& /*e*/) {}
  virtual void OnPointerUp(const PointerEvent& /*e*/) {}
  virtual void OnPointerClick(const PointerEvent& /*e*/) {}
  virtual void OnDrag(const PointerEvent& /*e*/) {}
  virtual void OnSelect() {}
  virtual void OnDeselect() {}
};

}  // namespace engine
