#pragma once
// The portal from the town to the field beyond it: open once area 2 of the
// labyrinth is cleared (story slot 2 at 3). Wide view, arrival fade, the
// hero standing at the field's arrival spot.
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/ref.h"

namespace game {

class NextStage1 : public engine::Component {
 public:
  engine::Ref<engine::GameObject> goal;  // the arrival spot

  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
