/*
 * OnPointerDown must run before Go: the press leaves its slot in the static stage, which Go hands
 * to MapScore before opening the popup.
 */
#include "campaign/map/Sibling.h"

#include "campaign/map/MapScore.h"

namespace game {

int Sibling::stage = 0;

void Sibling::Methods(engine::MethodTable& t) {
  t.Method("OnPointerDown", &Sibling::OnPointerDown);
  t.Method("Go", &Sibling::Go);
}

void Sibling::OnPointerDown() { stage = thisNum; }

void Sibling::Go() {
  MapScore* map = mapMgr ? mapMgr->GetComponent<MapScore>() : nullptr;
  if (!map) map = &MapScore::Instance();
  map->go = stage;
  map->goPop();
}

}  // namespace game
