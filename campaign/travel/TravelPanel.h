#pragma once
// Builds the travel panel (`MapBase` on its own canvas) with its place
// buttons, the HUD's travel button beside the map shortcut, and the arrival
// spots of the town and the field. Called by the hub part once the grave and
// the field are built.
#include "platform/runtime/engine.h"

namespace game {

class MapBase;

struct TravelPanel {
  static MapBase& Build(engine::Engine& e);
  // The field beyond the town (off until its portal or the panel leads
  // there); returns its arrival spot.
  static engine::GameObject& BuildField(engine::Engine& e);
};

}  // namespace game
