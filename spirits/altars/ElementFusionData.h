#pragma once
// The eggs on the altars, as the spirit panel lists them: emptied and
// refilled each time an altar is shown. Nothing decides anything by it.
#include <vector>

#include "platform/runtime/component.h"
#include "spirits/Element.h"

namespace game {

class ElementFusionData : public engine::Component {
 public:
  std::vector<Element*> stocks;

  void Start() override { stocks.clear(); }
};

}  // namespace game
