#include "platform/ui/canvas.h"

#include "platform/runtime/game_object.h"

namespace engine {

Canvas* Canvas::rootCanvas() {
  Canvas* root = this;
  for (GameObject* o = gameObject().parent(); o; o = o->parent()) {
    if (Canvas* c = o->GetComponent<Canvas>(); c && c->enabled()) root = c;
  }
  return root;
}

}  // namespace engine
