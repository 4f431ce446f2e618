/*
 * Moves objects towards the player by halving the gap at each step; CoinGet and HpGet share that
 * step, while ItemExp waits for its room to be clear first.
 */
#include "campaign/pickups/ItemExp.h"

#include "campaign/run/RoomCondition.h"
#include "core/record/PlayerData.h"

namespace game {

void FlightStep(engine::GameObject& object, const engine::GameObject* target) {
  if (target == nullptr) return;
  const engine::Vec3 from = object.transform.position();
  const engine::Vec3 to = target->transform.position();
  // From x = 0 to a target at 8 the steps give 4, 6, 7, so the flight slows as it nears.
  object.transform.SetPosition((from + to) * 0.5f);
}

void ItemExp::Methods(engine::MethodTable& t) { t.Routine("WaitClearRoom", &ItemExp::WaitClearRoom); }

void ItemExp::Start() {
  Player = PlayerData::Instance().Player;
  StartRoutine(engine::Name("WaitClearRoom"));
}

engine::Routine ItemExp::WaitClearRoom() {
  co_await engine::WaitSeconds(kPoll);
  for (;;) {
    // The parent is looked up on each turn, so a change of room is noticed.
    engine::GameObject* parent = gameObject().parent();
    const RoomCondition* room = parent != nullptr ? parent->GetComponent<RoomCondition>() : nullptr;
    if (room != nullptr && room->isClearRoom) {
      FlightStep(gameObject(), Player.get());
      co_await engine::NextFrame();
    } else {
      co_await engine::WaitSeconds(kPoll);
    }
  }
}

}  // namespace game
