#pragma once
// A popup that hides itself 3 s of game time after each time it is shown.
#include "platform/runtime/component.h"

namespace game {

class Dialogue : public engine::Component {
 public:
  static void Methods(engine::MethodTable& t);

  void OnEnable() override;
  void Off();
};

}  // namespace game
