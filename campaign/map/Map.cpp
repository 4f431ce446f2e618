/*
 * Turns the hero's step into the town's trigger into an open stage map: OnTriggerEnter freezes him
 * and schedules Go, which shows the panel and lets MapScore choose and draw the page.
 */
#include "campaign/map/Map.h"

#include "campaign/map/MapScore.h"
#include "core/camera/CameraMovement.h"
#include "hero/PlayerMovement.h"
#include "platform/world/collider.h"
#include "state/GameState.h"

namespace game {

// Invoke in OnTriggerEnter names Go by this string.
void Map::Methods(engine::MethodTable& t) { t.Method("Go", &Map::Go); }

void Map::OnTriggerEnter(engine::Collider& other) {
  if (!other.CompareTag("Player") || CameraMovement::Instance().already) return;
  PlayerMovement::Instance().dontMove = true;
  Invoke("Go", kDelay);
}

void Map::Go() {
  CameraMovement::Instance().uiCameraOff();
  State().panels.back = PanelLevels::kPanel;
  engine::ShowIfAlive(summonPop, true);
  MapScore::Instance().Open();
}

}  // namespace game
