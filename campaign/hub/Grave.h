#pragma once
// The portal to the grave: open once the summoning book is the hero's
// (story slot 3 at 3 or more; at 4 its tutorial mark shows too). It freezes
// the hero, switches the grave place on, empties the room registry, puts the
// hero at the arrival spot and has the grave's summon altar show the kinds'
// figures.
#include "army/altar/Summon.h"
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/ref.h"

namespace game {

class Grave : public engine::Component {
 public:
  // The story trigger over the arrival spot.
  static constexpr float kStoryWidth = 8, kStoryDepth = 6;

  engine::Ref<engine::GameObject> goal, alarmTut, old;
  engine::Ref<Summon> mon;  // the grave's summon altar

  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
