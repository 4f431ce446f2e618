#pragma once
// Hides its object at once when a control calls Off. Not a pool member.
#include "platform/runtime/component.h"

namespace game {

class DeactiveImm : public engine::Component {
 public:
  static void Methods(engine::MethodTable& t);

  void Off();
};

}  // namespace game
