/*
 * One class serves two stations: num picks First2 for the essence keeper or First for the smithy,
 * where a pending story replaces the look.
 */
#include "campaign/hub/SmithShop.h"

#include "campaign/hub/HubPanels.h"
#include "campaign/hub/StationSteps.h"
#include "core/camera/CameraMovement.h"
#include "state/GameState.h"

namespace game {

void SmithShop::Methods(engine::MethodTable& t) {
  t.Method("First", &SmithShop::First);
  t.Method("First2", &SmithShop::First2);
}

void SmithShop::OnTriggerEnter(engine::Collider& other) {
  if (!station::IsHero(other) || CameraMovement::Instance().already) return;
  if (num != 0) {
    station::LookThenOpen(*this, "First2");
    return;
  }
  if (State().story.smithPending()) {
    station::StartStory(*this, "SmithF");
    engine::ShowIfAlive(right, false);
    return;
  }
  station::LookThenOpen(*this);
}

void SmithShop::First() {
  // Checked again because the flag may have been set since the hero entered; then no panel opens.
  if (!CameraMovement::Instance().already) station::OpenPanel(HubPanels::kSmithy);
}

void SmithShop::First2() {
  if (!CameraMovement::Instance().already) station::OpenPanel(HubPanels::kEssence);
}

}  // namespace game
