#pragma once
// The stage map's widgets in the world scene: the canvas "MapCanvas" that
// carries MapScore, with the map panel as its child 0 (hidden when an area is
// entered), the area popup and the "not enough tickets" offer; and the
// town's map trigger. The page and area names come from the labyrinth.
#include "campaign/labyrinth/Labyrinth.h"
#include "platform/runtime/engine.h"

namespace game {

class MapScore;

class MapPanel {
 public:
  // Where the town's map trigger stands, and its size.
  static constexpr float kTriggerX = 0, kTriggerZ = 27, kTriggerWidth = 6, kTriggerDepth = 4;

  static MapScore& Build(engine::Engine& engine, const Labyrinth& labyrinth);
  // The town's map trigger, opening `map`'s panel.
  static void BuildTrigger(engine::Engine& engine, MapScore& map);
};

}  // namespace game
