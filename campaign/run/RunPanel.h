#pragma once
// The run's widgets in the world scene, on the canvas "RunCanvas": the clock
// bar group with the clear-rank and monsters-left lines (shown when a run
// starts), the finish panel with its continue and town controls, and the
// map shortcut. Also the holders a run needs: StageMgr and NeverDestroy.
#include "platform/runtime/engine.h"

namespace game {

class StageMgr;
class MapScore;

class RunPanel {
 public:
  static StageMgr& Build(engine::Engine& engine, MapScore& map);
};

}  // namespace game
