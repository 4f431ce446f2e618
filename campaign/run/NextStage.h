#pragma once
// The exit volume of a labyrinth area: the hero reaching it finishes the run,
// once per scene.
#include "platform/runtime/component.h"

namespace game {

class NextStage : public engine::Component {
 public:
  bool end = false;  // the exit has fired

  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
