#include "platform/ui/button.h"

#include "platform/runtime/ref.h"

namespace engine {

void Button::AddCall(Component& target, Name method) {
  Ref<Component> ref(&target);
  onClick.push_back([ref, method] {
    if (Component* c = ref.get()) c->CallByName(method);
  });
}

bool Button::Press() {
  if (!IsUsable()) return false;
  // A handler may change the list or destroy this button.
  std::vector<std::function<void()>> handlers = onClick;
  for (auto& handler : handlers) {
    if (handler) handler();
  }
  return true;
}

void Button::OnPointerClick(const PointerEvent&) { Press(); }

}  // namespace engine
