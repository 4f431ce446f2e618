#pragma once
// A trap piece that drains `TrapDmg` hit points a second from the hero while
// his body ("Player") touches it, on every physics step of contact; trigger
// and solid contacts count apart. The player record is found once.
#include "platform/runtime/component.h"
#include "platform/runtime/ref.h"

namespace game {

class PlayerData;

class LaserHit : public engine::Component {
 public:
  int TrapDmg = 30;

  void OnTriggerStay(engine::Collider& other) override;
  void OnCollisionStay(const engine::Collision& collision) override;

 private:
  void Drain(const engine::GameObject& body);
  engine::Ref<PlayerData> record_;
};

}  // namespace game
