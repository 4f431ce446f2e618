#pragma once
// The VIP popup: opened and closed by its controls, in the camera's panel
// mode while it is open.
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/ref.h"

namespace game {

class VIP : public engine::Component {
 public:
  static void Methods(engine::MethodTable& t);

  // ---- authored ----
  engine::Ref<engine::GameObject> VipPop;

  void Pop();
  void close();
};

}  // namespace game
