#include "campaign/story/GivesWay.h"

#include "platform/runtime/game_object.h"
#include "platform/ui/graphic.h"

namespace game {

void GivesWay::LateUpdate() {
  const engine::GameObject* shown = over.get();
  const bool away = shown != nullptr && shown->activeInHierarchy();
  if (away == away_) return;
  away_ = away;
  for (engine::Graphic* g : gameObject().GetComponentsInChildren<engine::Graphic>(true)) g->SetEnabled(!away);
}

}  // namespace game
