#pragma once
// The ten-day check-in, on its popup: one reward a day for ten days, strictly
// in order (each claim pays the reward of the day count, whichever open cell
// at or below it is tapped). After a claim it stays closed until 18:00 of
// that day (a claim made before 18:00) or for 24 hours; a routine watches
// the clock while the popup shows. Claims need the device's network, and a
// reward the bag or the spirit storage cannot take leaves the day unclaimed.
#include <array>

#include "platform/runtime/clock.h"
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/ref.h"
#include "platform/runtime/routine.h"

namespace game {

class EventDay : public engine::Component {
 public:
  static constexpr int kDays = 10;
  static void Methods(engine::MethodTable& t);

  int dayDoing = 0;     // days claimed so far
  int EventActive = 0;  // 1 while closed after a claim
  std::array<int, kDays> dayDone{};
  engine::DateTime energyTimeEvent;  // the last claim, local time
  engine::DateTime currentTime;
  std::array<engine::Ref<engine::GameObject>, kDays> done{};  // each cell's claimed mark
  engine::Ref<engine::GameObject> pop;

  void Close();
  // A tap on day cell `i` (0 to 9).
  void ActivateEvent(int i);
  // Closes the check-in until its next reopening without a reward.
  void Done();
  // Starts the clock's watch (one at a time).
  void CheckEvent();

 protected:
  void OnEnable() override;

 private:
  engine::Routine Check();
  void ReadTime();
  bool Pay(int day);
  void Sound();
  engine::RoutineHandle check_;
};

}  // namespace game
