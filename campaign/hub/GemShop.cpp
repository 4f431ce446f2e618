/*
 * The hero entering the volume sets the camera's shared already flag and starts the look; while
 * that flag is set, entering again does nothing.
 */
#include "campaign/hub/GemShop.h"

#include "campaign/hub/HubPanels.h"
#include "campaign/hub/StationSteps.h"
#include "core/camera/CameraMovement.h"

namespace game {

void GemShop::Methods(engine::MethodTable& t) { t.Method("First", &GemShop::First); }

void GemShop::OnTriggerEnter(engine::Collider& other) {
  if (!station::IsHero(other)) return;
  CameraMovement& camera = CameraMovement::Instance();
  if (camera.already) return;
  camera.already = true;
  station::LookThenOpen(*this);
}

void GemShop::First() { station::OpenPanel(HubPanels::kJewelers); }

}  // namespace game
