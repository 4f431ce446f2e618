#pragma once
// The spirit shop's panel ("ElementShopCanvas"): the emblem total, the best
// kill count, the ten offers with their prices or kill counts, the buy
// popup and the help. The town's spirit shop opens it by name
// (panels::kSpiritShop); the back key closes it.
#include "platform/runtime/engine.h"

namespace game {

void BuildSpiritShopPart(engine::Engine& engine);

void OpenSpiritShop();
void CloseSpiritShop();
bool SpiritShopShown();

}  // namespace game
