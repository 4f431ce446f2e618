#pragma once
// Base of the controls the player operates (button, toggle, slider, input
// field). A control that is not interactable still blocks taps but ignores
// them and is never selected.
#include "platform/ui/pointer_target.h"

namespace engine {

class Selectable : public PointerTarget {
 public:
  bool interactable = true;

  bool HandlesPress() const override { return true; }
  bool CanSelect() const override { return interactable; }
  // Interactable, enabled and active.
  bool IsUsable() const { return interactable && isActiveAndEnabled(); }
};

}  // namespace engine
