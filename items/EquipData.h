#pragma once
// The list of equipped items (database entries) in the order they were put on.
#include <functional>
#include <vector>

#include "items/Item.h"
#include "platform/runtime/component.h"

namespace game {

class EquipData : public engine::Component {
 public:
  // Find-or-create: the cached one, else the first in the scene, else a new
  // object "EquipData".
  static EquipData& Instance();

  std::vector<Item*> stocks;
  // A restored worn item into its hub cell (the cell's index and the item),
  // set by the menu hub when it exists.
  std::function<void(int cell, Item*)> showCell;

 protected:
  void Start() override { stocks.clear(); }
};

}  // namespace game
