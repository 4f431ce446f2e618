#pragma once
// The skull trap: after twice `attackTime` of rest its danger mark (child 0)
// blinks three times where it is authored, then the skull (child 1) drops
// there for 1 s with a shake and a sound, and after twice `attackTime` of
// rest it starts over. The skull carries the damage (LaserDmg).
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/ref.h"
#include "platform/runtime/routine.h"

namespace engine {
struct AudioClip;
}  // namespace engine

namespace game {

class SkullAttack : public engine::Component {
 public:
  static void Methods(engine::MethodTable& t);

  engine::Ref<engine::GameObject> Danger;
  engine::Ref<engine::GameObject> Skull;
  engine::WaitSeconds delay{0.5f};
  engine::WaitSeconds delay2{0};
  engine::WaitSeconds delay20{1};
  float attackTime = 2;
  const engine::AudioClip* clip = nullptr;

  engine::Routine Go();
  engine::Routine Alarm();
  engine::Routine Core();
  engine::Routine LaserOff();

  void OnEnable() override;
};

}  // namespace game
