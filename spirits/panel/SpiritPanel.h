#pragma once
// The spirit panel of the game world ("ElementCanvas"): the storage grid,
// the four equip slots, the two egg altars and their popups. It opens from
// the menu hub's row and from the town's egg altars (by name,
// panels::kSpirits and panels::kEggAltars) and closes with the back key. The
// storage redraws the grid through it, and the ad service's altar rewards
// are its altars' ad cuts. After the menu hub and the ad service.
#include "platform/runtime/engine.h"

namespace game {

class ElementSlot;

void BuildSpiritPanelPart(engine::Engine& engine);

// The panel's open and close, as the hub's row and the back key run them.
void OpenSpiritPanel();
void CloseSpiritPanel();
bool SpiritPanelShown();

}  // namespace game
