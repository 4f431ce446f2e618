#pragma once
// The items placed in the smithy's three synthesis cells, in placing order.
#include <functional>
#include <vector>

#include "items/model/Item.h"
#include "platform/runtime/component.h"

namespace game {

class FusionData : public engine::Component {
 public:
  static FusionData& Instance();

  static constexpr int kCells = 3;  // a synthesis takes three ingredients
  // What may be placed: gear that is not a myth item.
  static bool Takes(const Item& item) { return !item.IsSpecialNumber() && !item.IsMyth(); }

  std::vector<Item*> stocks;
  // The hub's synthesis cells redrawn, set by the menu hub when it exists.
  std::function<void()> redrawSlots;

 protected:
  void Start() override { stocks.clear(); }
};

}  // namespace game
