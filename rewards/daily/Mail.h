#pragma once
// The daily mailbox, on its panel: three reward slots that refill every day,
// slot 0 for every player, slot 1 for owners of the first bonus package,
// slot 2 for owners of the second (its rewards grow with the packages
// owned). A claimed slot can be claimed again from the first 18:00 after
// its claim, or 24 hours after it; one routine a slot watches the clock
// while the panel shows. A reward the bag or the spirit storage cannot take
// leaves the slot unclaimed.
#include <array>

#include "platform/runtime/clock.h"
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/ref.h"
#include "platform/runtime/routine.h"
#include "platform/ui/text.h"

namespace game {

class Mail : public engine::Component {
 public:
  static constexpr int kSlots = 3;

  std::array<engine::Ref<engine::GameObject>, kSlots> mailImg{}, mailTxt{};
  std::array<engine::Ref<engine::Text>, kSlots> mailTime{}, recieveTxt{};
  engine::Ref<engine::GameObject> mailSelf;
  std::array<int, kSlots> mailActive{};
  engine::DateTime energyTimeMail0, energyTimeMail1, energyTimeMail2;
  engine::DateTime currentTime;

  void Mail0();
  void Mail1();
  void Mail2();
  void Close();
  void CheckMail0() { CheckMail(0); }
  void CheckMail1() { CheckMail(1); }
  void CheckMail2() { CheckMail(2); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void CheckMail(int slot);
  engine::Routine Watch(int slot);
  engine::DateTime& ClaimTime(int slot);
  void ReadClaim(int slot);
  void Claimed(int slot);
  void Empty(int slot);
  std::array<engine::RoutineHandle, kSlots> watch_{};
};

// The pass popup: opened and closed, nothing more.
class Pass : public engine::Component {
 public:
  engine::Ref<engine::GameObject> passPop;
  void Pop();
  void close();
};

}  // namespace game
