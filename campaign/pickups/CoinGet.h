#pragma once
// The gold drop (pool tag "CoinUp") a dying enemy may leave: the hero walks
// into it for 100 + 5 x the slot counter in gold and 5 gems. In magnet mode
// it flies to the hero from the moment it appears. Switched off, it goes back
// to its pool queue with its pending calls dropped.
#include <string>

#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/ref.h"
#include "platform/runtime/routine.h"

namespace game {

class PlayerData;

class CoinGet : public engine::Component {
 public:
  static void Methods(engine::MethodTable& t);

  static constexpr int kGems = 5;

  engine::Ref<PlayerData> playerData;
  engine::Ref<engine::GameObject> player;

  // The gold of one pick-up at slot counter `go`, and its toast.
  static float Amount(int go);
  static std::string Toast(const PlayerData& record, int go);

  // The flight to the hero: one step a frame while the object is on.
  engine::Routine WaitClearRoom();

  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
