#pragma once
// The base of the ranged kinds: their cooldown countdown, which a shot
// reloads.
#include "army/units/RaisedUnit.h"

namespace game {

class RevivedMageBase : public RaisedUnit {
 public:
  // True when the hero has a target.
  bool CanAtkStateFun();
  // Counts the cooldown down by one frame while it runs; at its end the unit
  // can shoot again. The next shot reloads the countdown.
  void CalcCoolTime();

 protected:
  explicit RevivedMageBase(UnitTraits traits) : RaisedUnit(traits) { attackRange = 10; }
  RevivedMageBase(const RevivedMageBase&) = default;
  void Tick() override { CalcCoolTime(); }
};

}  // namespace game
