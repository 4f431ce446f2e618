/*
 * Tells a ranged unit whether the hero has a target and counts down the wait until its next shot.
 */
#include "army/units/RevivedMageBase.h"

#include "core/FramePace.h"
#include "hero/PlayerTargeting.h"

namespace game {

bool RevivedMageBase::CanAtkStateFun() { return Targeting().idxAtk != -1; }

void RevivedMageBase::CalcCoolTime() {
  if (canAtk) return;
  attackCoolTimeCacl -= kFrameSeconds;
  if (attackCoolTimeCacl <= 0) canAtk = true;
}

}  // namespace game
