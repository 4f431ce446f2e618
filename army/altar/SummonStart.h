#pragma once
// The way into the grave's altars: walking across it shows the window that
// tells what the three altars are for, over the world until it is closed.
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/ref.h"

namespace game {

class SummonStart : public engine::Component {
 public:
  static void Methods(engine::MethodTable& t);

  engine::Ref<engine::GameObject> first;  // the window

  void Off();
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
