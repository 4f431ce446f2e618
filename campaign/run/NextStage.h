#pragma once
// The exit volume of a labyrinth area: the hero reaching it finishes the run,
// once per scene.
#include "platform/runtime/component.h"

namespace game {

class NextStage : public engine::Component {
 public:
  bool end = false;  // the exit has fired

  void OnTriggerEnter(engine::Collider& other) override;

  // Ends the run as reaching the exit does: the area's exits spent, the
  // hero's agent off, the finish, the "teleport" sound, the room list
  // emptied, the hero standing. Also the last story scene of the campaign.
  static void EndRun();
};

}  // namespace game
