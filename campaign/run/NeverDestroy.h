#pragma once
// The one object that outlives every scene load and carries the command
// points in use across the run's return to the town. A second copy (the
// next world scene's own) removes itself when it is created.
#include "platform/runtime/component.h"

namespace game {

class NeverDestroy : public engine::Component {
 public:
  // The surviving instance; null before the first world scene.
  static NeverDestroy* Instance;
  // Command points in use when the run finished; 0 means nothing carried.
  float saveCon = 0;

  // ---- engine hooks ----
  void OnCreate() override;
  void OnDestroy() override;
};

}  // namespace game
