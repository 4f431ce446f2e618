/*
 * Runs a melee enemy through Idle, Move and Attack, routines that hand over by setting
 * currentState. Idle picks Move when it cannot attack from here and Attack when canAtk is set;
 * Attack clears canAtk and returns to Idle.
 */
#include "enemies/fsm/EnemyMeleeFSM.h"

#include "core/pool/ObjectPooler.h"
#include "core/record/PlayerData.h"
#include "hero/PlayerTargeting.h"
#include "platform/world/animator.h"
#include "platform/world/nav_agent.h"
#include "platform/world/rigid_body.h"

namespace game {

// With skill4 at 2, each level adds 5 percent: a cool time of 2 at level 3 becomes 2.3.
float EnemyMeleeFSM::PostAttackWait(float coolTime, int skill4, float level4) {
  return skill4 == 2 ? coolTime * (1 + 0.05f * level4) : coolTime;
}

void EnemyMeleeFSM::Start() {
  playerData = &PlayerData::Instance();
  FetchParts();
  // Needs playerData and must precede the FSM, whose states wait on it. It is worked out once
  // here, so a later level change does not reach this enemy.
  Delay5 = engine::WaitSeconds(PostAttackWait(attackCoolTime, playerData->skill4, playerData->level4));
  StartRoutine(FSM());
  SetAgentSpeed(kStartSpeedFactor * moveSpeed);
}

engine::Routine EnemyMeleeFSM::Idle() {
  co_await engine::NextFrame();
  if (engine::Animator* anim = Anim.get(); anim && !anim->IsInState("idle")) anim->SetTrigger(idleHash);
  if (!CanAtkStateFun()) {
    currentState = FSMState::Move;
  } else if (canAtk) {
    if (engine::GameObject* target = Target()) Face(*target);
    currentState = FSMState::Attack;
  }
}

engine::Routine EnemyMeleeFSM::Move() {
  co_await engine::NextFrame();
  if (dead) co_return;
  engine::GameObject* target = ChaseTarget();
  if (target == nullptr) co_return;
  if (distance > playerRealizeRange) {
    ReleaseAgent();
    SetAgentDestination(target->transform.position());
  } else {
    // The dash: stand, wind up, then push off towards the target.
    AtkEffect();
    SetAgentDestination(target->transform.position());
    StopAgent();
    Face(*target);
    co_await Delay500;
    co_await Delay5;
    // The enemy may have died during the two waits. A boss winds up but does not dash; the agent
    // is released either way, since it was stopped above.
    if (dead || boss) {
      ReleaseAgent();
    } else {
      ObjectPooler::SpawnFromPool("DustExplosion", transform().position() + pos);
      if (engine::RigidBody* body = rb.get()) {
        // The dash follows the body's facing; the target's position is not read again after the
        // wind-up, so a target that moves can evade it.
        body->SetVelocity((transform().localRotation() * engine::Vec3::Forward()).Normalized() * kDashSpeed);
      }
      ReleaseAgent();
      SetAgentSpeed(moveSpeed);
    }
  }
}

engine::Routine EnemyMeleeFSM::Attack() {
  co_await engine::NextFrame();
  if (dead) co_return;
  engine::GameObject* target = Target();
  // Leaves currentState at Attack and canAtk untouched when there is no target or no destination
  // can be set.
  if (target == nullptr || !SetAgentDestination(target->transform.position())) co_return;
  Face(*target);
  if (engine::Animator* anim = Anim.get(); anim && !anim->IsInState("stun")) anim->SetTrigger(attackHash);
  canAtk = false;
  co_await Delay5;
  currentState = FSMState::Idle;
}

}  // namespace game
