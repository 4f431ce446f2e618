#pragma once
// Lifetime of a pooled reward notice: 5 s of real time, so it also goes away
// while the game is paused; back in its pool when switched off.
#include "platform/runtime/component.h"
#include "platform/runtime/routine.h"

namespace game {

class TextPool2 : public engine::Component {
 public:
  static void Methods(engine::MethodTable& t);

  void OnEnable() override;
  void OnDisable() override;
  engine::Routine DeActiveDelay();

 private:
  engine::WaitRealtime delay{5.0f};
};

}  // namespace game
