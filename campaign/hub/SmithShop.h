#pragma once
// The smith's station (num 0: the smithy, with its story while story slot 5 = 1) and the essence keeper's (num not 0).
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/ref.h"
#include "platform/runtime/routine.h"

namespace game {

class SmithShop : public engine::Component {
 public:
  static void Methods(engine::MethodTable& t);

  engine::Ref<engine::GameObject> canvasUI, right;
  int num = 0;
  void First();
  void First2();
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
