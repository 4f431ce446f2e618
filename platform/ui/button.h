#pragma once
// A button: a click calls every handler in onClick, in order, then every
// call bound by name, while it is usable (interactable, enabled, active).
// Calls bound by name follow a copy of the button: on a copied template they
// reach the copies of their targets.
#include <functional>
#include <vector>

#include "platform/runtime/name.h"
#include "platform/runtime/ref.h"
#include "platform/ui/selectable.h"

namespace engine {

class Button : public Selectable {
 public:
  std::vector<std::function<void()>> onClick;

  void AddListener(std::function<void()> handler) { onClick.push_back(std::move(handler)); }
  // A click that calls `method` by name on `target` (while it lives).
  void AddCall(Component& target, Name method);
  void RemoveAllListeners() {
    onClick.clear();
    calls_.clear();
  }

  // Runs the handlers as a click would; false (nothing run) when not usable.
  bool Press();

  void OnPointerClick(const PointerEvent& e) override;
  void OnCopied(const CopyMap& map) override;

 private:
  struct Call {
    Ref<Component> target;
    Name method;
  };
  std::vector<Call> calls_;
};

}  // namespace engine
