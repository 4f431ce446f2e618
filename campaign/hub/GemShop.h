#pragma once
// The jewelers' station: the jewelers' panel opens 1.3 s after the look.
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/ref.h"
#include "platform/runtime/routine.h"

namespace game {

class GemShop : public engine::Component {
 public:
  static void Methods(engine::MethodTable& t);

  engine::Ref<engine::GameObject> canvasUI;
  void First();

  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
