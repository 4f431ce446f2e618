/*
 * Adds an effect object and a camera shake to the melee strike; the rest of the behaviour comes
 * from RevivedFSM.
 */
#include "army/melee/RevivedZombieBoss.h"

#include "core/camera/CameraMovement.h"
#include "platform/world/animator.h"
#include "platform/world/nav_agent.h"

namespace game {

void RevivedZombieBoss::SetUpReach() {
  attackRange = 2;
  if (engine::NavAgent* agent = nvAgent.get()) agent->stoppingDistance = 1.3f;
}

void RevivedZombieBoss::OnCopied(const engine::CopyMap& map) {
  // The base call remaps the hitbox link; leaving it out would remap only atkEff.
  RevivedFSM::OnCopied(map);
  map.Remap(atkEff);
}

void RevivedZombieBoss::MeleeOff() {
  if (engine::Animator* anim = Anim.get()) anim->SetTrigger(attackHash);
  HitboxOff();
  engine::ShowIfAlive(atkEff, true);
  CameraMovement::Instance().OnShakeCamera(0.1f, 0.1f);
}

}  // namespace game
