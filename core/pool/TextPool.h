#pragma once
// Lifetime of a pooled notice: 3 s of real time, so it also goes away while
// the game is paused; back in its pool when switched off.
#include "platform/runtime/component.h"
#include "platform/runtime/routine.h"

namespace game {

class TextPool : public engine::Component {
 public:
  static void Methods(engine::MethodTable& t);

  void OnEnable() override;
  void OnDisable() override;
  engine::Routine DeActiveDelay();

 private:
  engine::WaitRealtime delay{3.0f};
};

}  // namespace game
