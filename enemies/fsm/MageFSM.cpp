/*
 * Moves a ranged enemy between three states: Move closes in and halts in reach, Attack shoots once
 * and hands over to Idle, and Idle turns to the target until canAtk is set again or the target
 * leaves reach. Idle and Move refresh the target through the shared search, while Attack uses the
 * one they left behind.
 */
#include "enemies/fsm/MageFSM.h"

#include "hero/PlayerTargeting.h"
#include "platform/world/animator.h"
#include "platform/world/nav_agent.h"

namespace game {

MageFSM::MageFSM() {
  firstWait_ = true;
  idleAfterKnockDown_ = true;
  canAtk = true;
  attackCoolTimeCacl = kFirstCoolTime;
  TargetDist = kSearchBound;
}

void MageFSM::Start() {
  FetchParts();
  StartRoutine(FSM());
  // Move raises this to the full moveSpeed with its first chase step: 3.5 starts as 1.4.
  SetAgentSpeed(0.4f * moveSpeed);
}

engine::Routine MageFSM::Idle() {
  co_await engine::NextFrame();
  if (engine::Animator* anim = Anim.get(); anim && !anim->IsInState("idle")) {
    StopAgent(true);
    anim->SetTrigger(idleHash);
  }
  if (!CanAtkStateFun()) {
    currentState = FSMState::Move;
  } else if (canAtk) {
    currentState = FSMState::Attack;
  } else if (engine::GameObject* target = Target()) {
    Face(*target);
  }
}

engine::Routine MageFSM::Move() {
  co_await engine::NextFrame();
  if (dead) co_return;
  if (engine::Animator* anim = Anim.get()) anim->SetSpeed(1);
  engine::GameObject* target = ChaseTarget();
  if (target == nullptr) co_return;
  if (distance > attackRange) {
    ReleaseAgent();
    SetAgentSpeed(moveSpeed);
    SetAgentDestination(target->transform.position());
  } else {
    // In reach while cooling down: halt, face the target and shoot 1 s later.
    AtkEffect();
    StopAgent();
    if (engine::Animator* anim = Anim.get()) anim->SetTrigger(idleHash);
    StopAgent(true);
    Face(*target);
    // Attack does not check canAtk, so the shot follows this wait even if some cooldown is left.
    co_await Delay500;
    currentState = FSMState::Attack;
  }
}

engine::Routine MageFSM::Attack() {
  co_await engine::NextFrame();
  if (dead) co_return;
  engine::NavAgent* agent = nvAgent.get();
  if (agent) agent->stoppingDistance = kShotStoppingDistance;
  engine::GameObject* target = Target();
  if (target == nullptr) co_return;
  Face(*target);
  // The shot below still goes off when the stun animation holds back the trigger.
  if (engine::Animator* anim = Anim.get(); anim && !anim->IsInState("stun")) anim->SetTrigger(attackHash);
  Shoot();
  canAtk = false;
  if (agent) {
    agent->speed = moveSpeed;
    agent->stoppingDistance = kShotStoppingDistance;
  }
  ReleaseAgent();
  currentState = FSMState::Idle;
}

}  // namespace game
