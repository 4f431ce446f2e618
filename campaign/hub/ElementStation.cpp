/*
 * Entry sets the camera's already flag before the look, so entering another such station meanwhile
 * does nothing; First then opens the panel named on this instance.
 */
#include "campaign/hub/ElementStation.h"

#include "campaign/hub/StationSteps.h"
#include "core/camera/CameraMovement.h"

namespace game {

void ElementStation::Methods(engine::MethodTable& t) { t.Method("First", &ElementStation::First); }

void ElementStation::OnTriggerEnter(engine::Collider& other) {
  if (!station::IsHero(other)) return;
  CameraMovement& camera = CameraMovement::Instance();
  if (camera.already) return;
  camera.already = true;
  station::LookThenOpen(*this);
}

void ElementStation::First() { station::OpenPanel(panel); }

}  // namespace game
