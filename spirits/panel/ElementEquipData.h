#pragma once
// The spirits worn now, as the spirit panel lists them: rebuilt each time
// the panel is shown, added to and taken from by the equip steps. Nothing
// decides anything by it.
#include <vector>

#include "platform/runtime/component.h"
#include "spirits/Element.h"

namespace game {

class ElementEquipData : public engine::Component {
 public:
  std::vector<Element*> stocks;

  void Start() override { stocks.clear(); }
};

}  // namespace game
