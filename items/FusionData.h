#pragma once
// The items placed in the smithy's three synthesis cells, in placing order.
#include <vector>

#include "items/Item.h"
#include "platform/runtime/component.h"

namespace game {

class FusionData : public engine::Component {
 public:
  static FusionData& Instance();

  std::vector<Item*> stocks;

 protected:
  void Start() override { stocks.clear(); }
};

}  // namespace game
