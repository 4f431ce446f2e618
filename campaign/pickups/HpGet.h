#pragma once
// The health drop (pool tag "HpUp") a dying enemy may leave: the hero walks
// into it for 10 % of his maximum health, never above the maximum. In magnet
// mode it flies to the hero from the moment it appears. Switched off, it goes
// back to its pool queue with its pending calls dropped.
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/ref.h"
#include "platform/runtime/routine.h"

namespace engine {
struct AudioClip;
}

namespace game {

class PlayerData;

class HpGet : public engine::Component {
 public:
  static void Methods(engine::MethodTable& t);

  static constexpr float kShare = 0.1f;

  engine::Ref<PlayerData> playerData;
  engine::Ref<engine::GameObject> player;
  const engine::AudioClip* hp = nullptr;

  engine::Routine WaitClearRoom();

  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
