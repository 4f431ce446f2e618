/*
 * Pointer clicks and direct calls share one path, Press, which works from local copies of both
 * call lists.
 */
#include "platform/ui/button.h"

#include "platform/runtime/guard.h"

namespace engine {

void Button::AddCall(Component& target, Name method) { calls_.push_back({Ref<Component>(&target), method}); }

bool Button::Press() {
  if (!IsUsable()) return false;
  // A handler may change the lists or destroy this button.
  std::vector<std::function<void()>> handlers = onClick;
  std::vector<Call> calls = calls_;
  for (auto& handler : handlers) {
    if (handler) Guarded("button click", this, handler);
  }
  for (Call& call : calls) {
    // The target is looked up just before its call, so one destroyed by an earlier handler or call
    // gives null and is skipped.
    if (Component* c = call.target.get()) c->CallByName(call.method);
  }
  return true;
}

void Button::OnPointerClick(const PointerEvent&) { Press(); }

void Button::OnCopied(const CopyMap& map) {
  for (Call& call : calls_) map.Remap(call.target);
}

}  // namespace engine
