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
  static constexpr const char* kLockedKo = "아직 이동할 수 없는 구역입니다.";
  static constexpr const char* kLockedEn = "The area cannot be moved yet.";

  engine::Ref<engine::GameObject> goal;  // the arrival spot

  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
