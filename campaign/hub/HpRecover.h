#pragma once
// The town's sanctuary: the hero walking in gets his health and mana back,
// every raised unit is told to refill ("hpRecover" to child 0 of each child
// of the units' holder), the flame grows, and for 3 s it heals nothing more.
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/ref.h"

namespace engine {
struct AudioClip;
}

namespace game {

class HpRecover : public engine::Component {
 public:
  static void Methods(engine::MethodTable& t);

  static constexpr float kBlock = 3.0f;

  engine::Ref<engine::GameObject> fire;
  engine::Ref<engine::GameObject> summon;
  const engine::AudioClip* heal = nullptr;
  bool healing = false;

  void finish();
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
