#pragma once
// The item draws' "DeckMgr": its result panels, the card views and the
// full-bag notice; the boxes of the bag (the cell popups' `openBox`) and the
// ad service's free item (`itemDraw`) call them. After the menu hub and the
// ad service.
#include "platform/runtime/engine.h"

namespace game {

// The draws others call, each by what it deals.
enum class DrawKind {
  Basic,        // one basic roll (the item box, the gem shop's basic draw, the ad's free item)
  Superior,     // one superior roll with the guarantee counter
  BasicTen,     // ten basic rolls
  SuperiorTen,  // nine superior rolls and a legend
  Supply,       // the supply box's deck
  Special,      // the special box's deck
};

// Runs the draw of `kind`; true when it dealt, so that a payer charges only
// then (false: a full bag or no room for the batch, or its panel was open and
// is now closed, or the scene has no draws).
bool DrawItems(DrawKind kind);

void BuildItemDrawsPart(engine::Engine& engine);

}  // namespace game
