#pragma once
// The death-token keeper's station: with its story pending (story slot 8 = 1) the story starts instead of the panel; otherwise the death-token panel opens 1.3 s after the look. While switched on it shows its mark every 3 s when the hero holds death tokens.
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/ref.h"
#include "platform/runtime/routine.h"

namespace game {

class BasicShop2 : public engine::Component {
 public:
  static void Methods(engine::MethodTable& t);

  static constexpr float Delay50 = 3.0f;

  engine::Ref<engine::GameObject> soul;
  engine::Ref<engine::GameObject> alarm;
  void First();
  engine::Routine AlarmLoop();
  void OnEnable() override;
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
