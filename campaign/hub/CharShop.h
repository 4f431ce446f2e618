#pragma once
// The artifact keeper's station: story slot 10 = 1 starts its story, 4 only looks and then opens the panel with its two marks; otherwise the artifact panel opens 1.3 s after the look.
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/ref.h"
#include "platform/runtime/routine.h"

namespace game {

class CharShop : public engine::Component {
 public:
  static void Methods(engine::MethodTable& t);

  static constexpr float Delay50 = 3.0f;

  engine::Ref<engine::GameObject> soul, alarm, charAlarm, charAlarm2, character;
  void First();
  void OnEnable() override;
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
