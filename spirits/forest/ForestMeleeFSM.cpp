/*
 * Drives the enemy through two coroutines that hand over by writing currentState: Move walks or
 * lunges until the tree is in reach and canAtk is set, then Attack strikes and hands back to Move.
 * Both check dead after a wait, since the enemy can die while they are suspended.
 */
#include "spirits/forest/ForestMeleeFSM.h"

#include "core/pool/ObjectPooler.h"
#include "core/record/PlayerData.h"
#include "enemies/fsm/EnemyMeleeFSM.h"
#include "platform/world/animator.h"
#include "platform/world/rigid_body.h"

namespace game {

void ForestMeleeFSM::StartMachine() {
  playerData = &PlayerData::Instance();
  FetchParts();
  Delay5 = engine::WaitSeconds(EnemyMeleeFSM::PostAttackWait(attackCoolTime, playerData->skill4, playerData->level4));
  StartRoutine(FSM());
}

engine::Routine ForestMeleeFSM::Move() {
  co_await engine::NextFrame();
  if (dead) co_return;
  if (engine::Animator* anim = Anim.get(); anim && !anim->IsInState("walk")) anim->SetTrigger(walkHash);
  if (!MeasureTree()) co_return;
  engine::GameObject* tree = Tree();
  if (distance <= attackRange && canAtk) {
    currentState = FSMState::Attack;
    co_return;
  }
  // Only a tree in range but not attackable yet gets here: the agent stops for the wind-up, the
  // body is thrown forward, and the agent is released to walk again.
  if (distance <= playerRealizeRange) {
    SetAgentDestination(tree->transform.position());
    StopAgent();
    Face(*tree);
    co_await Delay500;
    co_await Delay5;
    if (dead) co_return;
    ObjectPooler::SpawnFromPool("DustExplosion", transform().position() + pos);
    if (engine::RigidBody* body = rb.get())
      body->SetVelocity((transform().localRotation() * engine::Vec3::Forward()).Normalized() * kLungeSpeed);
    ReleaseAgent();
    SetAgentSpeed(moveSpeed);
  } else {
    ReleaseAgent();
    SetAgentDestination(tree->transform.position());
  }
}

engine::Routine ForestMeleeFSM::Attack() {
  co_await engine::NextFrame();
  if (dead) co_return;
  if (engine::GameObject* tree = Tree()) {
    SetAgentDestination(tree->transform.position());
    Face(*tree);
  }
  if (engine::Animator* anim = Anim.get(); anim && !anim->IsInState("stun")) anim->SetTrigger(attackHash);
  // Attack does not set this again, so Move cannot choose another blow until it is set elsewhere.
  canAtk = false;
  co_await Delay5;
  currentState = FSMState::Move;
}

}  // namespace game
