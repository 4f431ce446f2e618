#pragma once
// The mine keeper's station: every entry shows the keeper's marks; with its story pending (story slot 3 = 2) the story starts, otherwise the hero is frozen and the mine panel opens 1.3 s after the look.
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/ref.h"
#include "platform/runtime/routine.h"

namespace game {

class BasicShop3 : public engine::Component {
 public:
  static void Methods(engine::MethodTable& t);

  engine::Ref<engine::GameObject> soul, offline, on1, on2, off1, startPop, npcPop;
  void First();

  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
