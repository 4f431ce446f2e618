#pragma once
// The portal to the grave: open once the summoning book is the hero's
// (story slot 3 at 3 or more; at 4 its tutorial mark shows too). It freezes
// the hero, switches the grave place on, empties the room registry, shows
// the altar's first unit kind and puts the hero at the arrival spot.
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/ref.h"

namespace game {

class Grave : public engine::Component {
 public:
  engine::Ref<engine::GameObject> goal, mon, alarmTut, old;

  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
