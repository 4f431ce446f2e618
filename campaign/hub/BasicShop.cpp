/*
 * Entering the station starts the look at the keeper, and First later stops the hero's agent and
 * opens the panel.
 */
#include "campaign/hub/BasicShop.h"

#include "campaign/hub/HubPanels.h"
#include "campaign/hub/StationSteps.h"
#include "core/camera/CameraMovement.h"
#include "hero/PlayerMovement.h"
#include "platform/world/nav_agent.h"

namespace game {

void BasicShop::Methods(engine::MethodTable& t) { t.Method("First", &BasicShop::First); }

void BasicShop::OnTriggerEnter(engine::Collider& other) {
  if (!station::IsHero(other) || CameraMovement::Instance().already) return;
  station::LookThenOpen(*this);
}

void BasicShop::First() {
  if (engine::NavAgent* agent = PlayerMovement::Instance().agent.get()) agent->SetEnabled(false);
  // Tested again because another panel may have opened during the wait after the look.
  if (CameraMovement::Instance().already) return;
  station::OpenPanel(HubPanels::kGoldShop);
}

}  // namespace game
