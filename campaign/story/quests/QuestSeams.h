#pragma once
// The panels the quests open belong to subsystems the town does not have yet
// (the menu hub with its shop and smithy, the death-token exchange). Each is
// one function here, opening the panel by its name through the town's panel
// door (HubPanels), which shows a stand-in until the panel's owner registers
// its opener there. The owners fill these in; the quests keep calling them.
namespace game::quests {

// The smithy's synthesis panel (the menu hub's RaySmith).
void OpenSmithy();
// The merchant's shop (the menu hub's RayShop).
void OpenShop();
// Closes the merchant's shop when it is the open panel: panel mode left and
// the camera back on the hero (the menu hub's DeActiveShop).
void CloseShop();
// The death-token exchange: panel mode on, the exchange shown.
void OpenDeathTokens();

}  // namespace game::quests
