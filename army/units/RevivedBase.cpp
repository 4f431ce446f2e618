/*
 * Supplies the melee units' tick with a reach flag and a cooldown countdown.
 */
#include "army/units/RevivedBase.h"

#include "core/FramePace.h"
#include "hero/PlayerTargeting.h"

namespace game {

void RevivedBase::CanAtkStateFun() {
  canAtkState = true;
  PlayerTargeting& targeting = Targeting();
  if (targeting.idxAtk == -1) {
    canAtkState = false;
    return;
  }
  engine::GameObject* body = targeting.TargetBody();
  if (body == nullptr) return;
  distance = engine::Vec3::Distance(transform().position(), body->transform.position());
  canAtkState = distance <= attackRange;
}

void RevivedBase::CalcCoolTime() {
  if (canAtk) return;
  attackCoolTimeCacl -= kFrameSeconds;
  if (attackCoolTimeCacl <= 0) {
    canAtk = true;
    // Reloaded as soon as it runs out, so the next countdown starts from the full cooldown once
    // canAtk is cleared.
    attackCoolTimeCacl = attackCoolTime;
  }
}

}  // namespace game
