/*
 * Resolves a canvas's root and reports its enabling and disabling to UiSystem.
 */
#include "platform/ui/canvas.h"

#include "platform/runtime/game_object.h"
#include "platform/ui/ui_system.h"

namespace engine {

Canvas* Canvas::rootCanvas() {
  Canvas* root = this;
  for (GameObject* o = gameObject().parent(); o; o = o->parent()) {
    // No early exit: later hits lie higher, so the topmost enabled ancestor wins.
    if (Canvas* c = o->GetComponent<Canvas>(); c && c->enabled()) root = c;
  }
  return root;
}

void Canvas::OnEnable() { UiSystem::CanvasEnabled(*this); }

void Canvas::OnDisable() { UiSystem::CanvasDisabled(*this); }

}  // namespace engine
