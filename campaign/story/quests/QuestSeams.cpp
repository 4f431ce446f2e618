/*
 * Opens the quests' panels by name through station::OpenPanel, and closes the shop by the route
 * that fits what is shown.
 */
#include "campaign/story/quests/QuestSeams.h"

#include "campaign/hub/HubPanels.h"
#include "campaign/hub/StationSteps.h"
#include "core/camera/CameraMovement.h"
#include "items/hub/InventoryUI.h"

namespace game::quests {

void OpenSmithy() { station::OpenPanel(HubPanels::kSmithy); }

void OpenShop() { station::OpenPanel(HubPanels::kGoldShop); }

void CloseShop() {
  HubPanels* panels = HubPanels::Current();
  if (panels == nullptr || panels->open != HubPanels::kGoldShop) return;
  if (panels->StandInShown()) {
    panels->Close();
  } else {
    // This path bypasses the panel door's Close, so the open name is cleared by hand before the
    // shop itself is shut.
    panels->open.clear();
    InventoryUI::Instance().DeActiveShop();
  }
}

void OpenDeathTokens() {
  CameraMovement::Instance().uiCameraOff();
  station::OpenPanel(HubPanels::kDeathTokens);
}

}  // namespace game::quests
