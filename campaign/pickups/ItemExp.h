#pragma once
// Homing for an object authored as a child of a room: once the room is clear
// it flies to the hero (one step a frame); while the room is not clear, or
// when its parent is not a room at all, it looks again every second. It
// grants nothing itself: the object's other components pay on contact.
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/ref.h"
#include "platform/runtime/routine.h"

namespace game {

class ItemExp : public engine::Component {
 public:
  static void Methods(engine::MethodTable& t);

  static constexpr float kPoll = 1.0f;

  engine::Ref<engine::GameObject> Player;

  engine::Routine WaitClearRoom();

  void Start() override;
};

// One step of a pick-up's flight: halfway from `object` to `target` in all
// three coordinates. Nothing when `target` is gone.
void FlightStep(engine::GameObject& object, const engine::GameObject* target);

}  // namespace game
