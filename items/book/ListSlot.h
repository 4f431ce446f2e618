#pragma once
// The level label of a collection book cell: a cell's position e among its
// siblings, shown as "Lv." + (e mod 5) x 50, so that the five cells of an
// item's row read Lv.0 to Lv.200.
#include "platform/runtime/component.h"
#include "platform/runtime/ref.h"
#include "platform/ui/text.h"

namespace game {

class ListSlot : public engine::Component {
 public:
  engine::Ref<engine::Text> lev;
  int num = 0;

  void OnEnable() override;
};

}  // namespace game
