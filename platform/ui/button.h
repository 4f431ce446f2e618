#pragma once
// A button: a click calls every handler in onClick, in order, while it is
// usable (interactable, enabled, active).
#include <functional>
#include <vector>

#include "platform/runtime/name.h"
#include "platform/ui/selectable.h"

namespace engine {

class Button : public Selectable {
 public:
  std::vector<std::function<void()>> onClick;

  void AddListener(std::function<void()> handler) { onClick.push_back(std::move(handler)); }
  // A click that calls `method` by name on `target` (while it lives).
  void AddCall(Component& target, Name method);
  void RemoveAllListeners() { onClick.clear(); }

  // Runs the handlers as a click would; false (nothing run) when not usable.
  bool Press();

  void OnPointerClick(const PointerEvent& e) override;
};

}  // namespace engine
