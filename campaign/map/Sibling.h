#pragma once
// One area slot button of the stage map page: a press remembers its slot, the
// click opens the area popup for it.
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/ref.h"

namespace game {

class Sibling : public engine::Component {
 public:
  static void Methods(engine::MethodTable& t);
  // The slot pressed last.
  static int stage;
  int thisNum = 0;  // the slot, 0 to 4
  // The object carrying the stage map.
  engine::Ref<engine::GameObject> mapMgr;

  void OnPointerDown();
  void Go();
};

}  // namespace game
