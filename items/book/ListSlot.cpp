/*
 * Reads the cell's sibling position whenever it is enabled and writes the level from it: position
 * 7 gives 7 % 5 * 50, so Lv.100.
 */
#include "items/book/ListSlot.h"

#include <string>

#include "platform/runtime/game_object.h"

namespace game {

void ListSlot::OnEnable() {
  num = gameObject().transform.GetSiblingIndex();
  if (engine::Text* t = lev.get()) t->text = "Lv." + std::to_string(num % 5 * 50);
}

}  // namespace game
