/*
 * Sets the plain unit's reach and ends each strike by switching the hitbox off and triggering the
 * attack animation.
 */
#include "army/melee/RevivedZombie.h"

#include "platform/world/animator.h"
#include "platform/world/nav_agent.h"

namespace game {

void RevivedZombie::SetUpReach() {
  attackRange = 2;
  if (engine::NavAgent* agent = nvAgent.get()) agent->stoppingDistance = 1.3f;
}

void RevivedZombie::MeleeOff() {
  HitboxOff();
  if (engine::Animator* anim = Anim.get()) anim->SetTrigger(attackHash);
}

}  // namespace game
