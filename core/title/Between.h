#pragma once
// The loader scene's component: frees what the last scene left behind,
// waits 0.5 s of game time and loads the scene whose build index it carries
// (the game world at the end of a run).
#include "platform/runtime/component.h"
#include "platform/runtime/routine.h"

namespace game {

class Between : public engine::Component {
 public:
  static constexpr float kWait = 0.5f;

  // Build index of the scene it loads.
  int num = 1;

  // ---- engine hooks ----
  void Start() override;

 private:
  engine::Routine Load();
};

}  // namespace game
