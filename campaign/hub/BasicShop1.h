#pragma once
// The second gold shop's station: opens gold shop 2 1.3 s after the look, from level 7 on; below it only a toast.
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/ref.h"
#include "platform/runtime/routine.h"

namespace game {

class BasicShop1 : public engine::Component {
 public:
  static void Methods(engine::MethodTable& t);

  engine::Ref<engine::GameObject> canvasUI;
  void First();

  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
