#pragma once
// The collection book's panel on the menu hub's canvas, set on the book's
// InvenList; and its town station, which the town's builder makes from its
// row in town.tsv and hands here with its mark. The panel after the menu hub.
#include "platform/runtime/engine.h"

namespace game {

void BuildBookPart(engine::Engine& engine);
void BuildBookStation(engine::GameObject& station, engine::GameObject& mark);

}  // namespace game
