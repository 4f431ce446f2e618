/*
 * Fires one bolt from 1 above the unit and plays the attack animation.
 */
#include "army/ranged/RevivedBossDwarf.h"

#include "core/pool/ObjectPooler.h"
#include "platform/world/animator.h"

namespace game {

void RevivedBossDwarf::Shoot() {
  if (!SpendCooldown()) return;
  // Set whatever the current animation, while Attack skips its own trigger during "stun".
  if (engine::Animator* anim = Anim.get()) anim->SetTrigger(attackHash);
  Arm(ObjectPooler::SpawnFromPool("PotatoThunder", transform().position() + engine::Vec3{0, 1, 0},
                                  transform().rotation()));
}

}  // namespace game
