/*
 * Keeps the graphic in step with the state; only SetIsOn calls the handlers.
 */
#include "platform/ui/toggle.h"

#include "platform/ui/graphic.h"

namespace engine {

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  UpdateGraphic();
}

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  SetIsOnWithoutNotify(on);
  // Copied because a handler may add or remove handlers, which would invalidate a loop over the
  // original.
  std::vector<std::function<void(bool)>> handlers = onValueChanged;
  for (auto& h : handlers) {
    if (h) h(on);
  }
}

void Toggle::UpdateGraphic() {
  if (Graphic* g = graphic.get()) g->SetEnabled(isOn_);
}

void Toggle::OnCopied(const CopyMap& map) { map.Remap(graphic); }

void Toggle::OnPointerClick(const PointerEvent&) {
  if (IsUsable()) SetIsOn(!isOn_);
}

}  // namespace engine
