#pragma once
// The town's map trigger: the hero walking into it is frozen and the stage
// map opens 1 s later, unless another full-screen panel is open.
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/ref.h"

namespace game {

class Map : public engine::Component {
 public:
  static void Methods(engine::MethodTable& t);
  static constexpr float kDelay = 1.0f;
  // The map panel.
  engine::Ref<engine::GameObject> summonPop;

  void Go();
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
