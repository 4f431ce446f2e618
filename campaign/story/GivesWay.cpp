/*
 * Compares each frame whether `over` shows with the last known state, and switches the graphics
 * only when that changes.
 */
#include "campaign/story/GivesWay.h"

#include "platform/runtime/game_object.h"
#include "platform/ui/graphic.h"

namespace game {

void GivesWay::LateUpdate() {
  const engine::GameObject* shown = over.get();
  const bool away = shown != nullptr && shown->activeInHierarchy();
  if (away == away_) return;
  away_ = away;
  if (away) {
    for (engine::Graphic* g : gameObject().GetComponentsInChildren<engine::Graphic>(true)) {
      // Graphics already off are not recorded, so the way back does not switch on what something
      // else had hidden.
      if (!g->enabled()) continue;
      g->SetEnabled(false);
      off_.emplace_back(g);
    }
    return;
  }
  for (const engine::Ref<engine::Graphic>& g : off_)
    if (engine::Graphic* graphic = g.get()) graphic->SetEnabled(true);
  off_.clear();
}

}  // namespace game
