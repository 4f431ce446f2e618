#pragma once
// The turning laser trap: after `attackTime` of rest it takes aim at the
// hero and flashes its warning beam (child 1) three times, then fires its
// core beam (child 2) for 0.5 s, rests `attackTime` and starts over. The
// damage is done by whatever the beams carry (LaserDmg on the core).
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/math.h"
#include "platform/runtime/ref.h"
#include "platform/runtime/routine.h"

namespace game {

class Laser : public engine::Component {
 public:
  static void Methods(engine::MethodTable& t);

  engine::Ref<engine::GameObject> BoltGenPosition;
  engine::Ref<engine::GameObject> LaserEffect;
  engine::Ref<engine::GameObject> LaserCore;
  engine::Ref<engine::GameObject> Player;
  engine::WaitSeconds delay{0.5f};
  engine::WaitSeconds delay2{0};
  engine::Vec3 targetPosition{};
  float attackTime = 2;

  engine::Routine Go();
  engine::Routine Alarm();
  engine::Routine Core();
  engine::Routine LaserOff();

  void OnEnable() override;

 private:
  void Aim();
};

}  // namespace game
