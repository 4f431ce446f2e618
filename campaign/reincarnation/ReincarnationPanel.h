#pragma once
// The widgets of reincarnation, memory fragments and the timed boosts, laid
// onto the stage map's panels (built by the campaign part before it): the
// fragment and reincarnation controls and the cooldown line on the area
// popup, the reincarnation popup, the magic-key controls on the "not enough
// tickets" offer, the boosts' countdown lines on the HUD, the hero's effects
// and the markers shown once after a reincarnation.
#include "platform/runtime/engine.h"

namespace game {

class MapScore;

struct ReincarnationPanel {
  static void Build(engine::Engine& e, MapScore& map);
};

// The world part: lays the widgets onto the scene's stage map.
void BuildReincarnationPart(engine::Engine& e);

}  // namespace game
