#pragma once
// The base of the melee kinds: the reach test and the cooldown countdown that
// their life routine runs each tick.
#include "army/units/RaisedUnit.h"

namespace game {

class RevivedBase : public RaisedUnit {
 public:
  // The hero's target is within `attackRange`.
  bool canAtkState = false;

  // Sets `canAtkState`: false with no target; true when the target cannot be
  // read; else whether it stands within reach (the distance kept in `distance`).
  void CanAtkStateFun();
  // Counts the cooldown down by one frame while it runs; at its end the unit
  // can attack and the countdown is reloaded.
  void CalcCoolTime();

 protected:
  using RaisedUnit::RaisedUnit;
  void Tick() override {
    CanAtkStateFun();
    CalcCoolTime();
  }
};

}  // namespace game
