#pragma once
// The gold shop's station: the hero walking in (no full-screen panel open) looks at the keeper and gold shop 1 opens 1.3 s later.
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/ref.h"
#include "platform/runtime/routine.h"

namespace game {

class BasicShop : public engine::Component {
 public:
  static void Methods(engine::MethodTable& t);

  engine::Ref<engine::GameObject> canvasUI;
  engine::Ref<engine::GameObject> alarm;
  void First();

  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
