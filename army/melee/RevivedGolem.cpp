/*
 * Gives the golem its reach and its answer to a hitbox touch: animation, blast and camera shake,
 * then the hitbox goes off until ResetAtkArea re-arms it.
 */
#include "army/melee/RevivedGolem.h"

#include "core/camera/CameraMovement.h"
#include "core/pool/ObjectPooler.h"
#include "platform/world/animator.h"
#include "platform/world/nav_agent.h"

namespace game {

void RevivedGolem::SetUpReach() {
  attackRange = 2.1f;
  if (engine::NavAgent* agent = nvAgent.get()) agent->stoppingDistance = 2;
}

void RevivedGolem::MeleeOff() {
  engine::Animator* anim = Anim.get();
  // "stun" suppresses the animation and the blast, but the hitbox is switched off either way.
  // Without an animator the blast still appears.
  if (anim == nullptr || anim->currentState() != "stun") {
    if (anim) anim->SetTrigger(attackHash);
    Effect();
  }
  HitboxOff();
}

void RevivedGolem::Effect() {
  const engine::Vec3 point = transform().position() + engine::Vec3{0, 1, 0};
  ObjectPooler::SpawnFromPool("GolemExp", point, engine::Quat::Identity());
  if (monNum == 1) ObjectPooler::SpawnFromPool("LaserShot2", point, transform().rotation());
  CameraMovement::Instance().OnShakeCamera(0.3f, 0.1f);
}

}  // namespace game
