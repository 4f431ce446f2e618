/*
 * Drops a bolt from above the target rather than firing it from the unit.
 */
#include "army/ranged/RevivedMageGolem.h"

#include "core/pool/ObjectPooler.h"
#include "hero/PlayerTargeting.h"
#include "platform/world/animator.h"

namespace game {

void RevivedMageGolem::Shoot() {
  if (!SpendCooldown()) return;
  if (engine::Animator* anim = Anim.get()) anim->SetTrigger(attackHash);
  engine::GameObject* body = Targeting().TargetBody();
  if (body == nullptr) return;
  // The offset is along world axes: a target at (10, 0, 4) gets its bolt at (15, 15, 4).
  Arm(ObjectPooler::SpawnFromPool("RevGolemBolt", body->transform.position() + engine::Vec3{5, 15, 0},
                                  transform().rotation()));
}

}  // namespace game
