#pragma once
// Pointer handlers for any widget object that is not a control (a joystick
// pad, a tappable panel): down, up and click lists of functions.
#include <functional>
#include <vector>

#include "platform/ui/pointer_target.h"

namespace engine {

class PointerEvents : public PointerTarget {
 public:
  using Handler = std::function<void(const PointerEvent&)>;
  std::vector<Handler> onPointerDown;
  std::vector<Handler> onPointerUp;
  std::vector<Handler> onClick;
  std::vector<Handler> onDrag;  // while held and moving; makes this a drag handler too
  bool selectable = false;      // becomes the selected element when pressed

  bool HandlesPress() const override { return true; }
  bool HandlesDrag() const override { return !onDrag.empty(); }
  bool CanSelect() const override { return selectable; }
  void OnPointerDown(const PointerEvent& e) override { Run(onPointerDown, e); }
  void OnPointerUp(const PointerEvent& e) override { Run(onPointerUp, e); }
  void OnPointerClick(const PointerEvent& e) override { Run(onClick, e); }
  void OnDrag(const PointerEvent& e) override { Run(onDrag, e); }

 private:
  static void Run(const std::vector<Handler>& list, const PointerEvent& e) {
    std::vector<Handler> copy = list;
    for (auto& h : copy) {
      if (h) h(e);
    }
  }
};

}  // namespace engine
