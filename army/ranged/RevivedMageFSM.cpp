/*
 * Drives a ranged unit through Idle, Move and Attack, each writing the next currentState. Attack
 * calls Shoot, which a derived kind fills in: SpendCooldown first, then a pooled object passed to
 * Arm. Idle and Move both check canAtk before choosing Attack.
 */
#include "army/ranged/RevivedMageFSM.h"

#include "core/record/PlayerData.h"
#include "hero/Messages.h"
#include "hero/PlayerTargeting.h"
#include "platform/world/animator.h"
#include "platform/world/nav_agent.h"

namespace game {

namespace {

constexpr float kNear = 5;        // close enough to the hero
constexpr float kLagBehind = 13;  // placed next to the hero from here

}  // namespace

void RevivedMageFSM::Methods(engine::MethodTable& t) {
  RaisedUnit::Methods(t);
  t.Routine("Idle", &RevivedMageFSM::Idle);
  t.Routine("Move", &RevivedMageFSM::Move);
  t.Routine("Attack", &RevivedMageFSM::Attack);
  t.Routine("FSM", &RevivedMageFSM::FSM);
}

void RevivedMageFSM::StartStep() {
  CacheLinks();
  StartLoop();
}

void RevivedMageFSM::SetUpDamage() {
  // The damage is kept in dmg, and each shot gets the value current at its firing.
  dmg = damage * DamageFactor(1);
  Invoke(engine::Name("achieveSet"), 1);
}

bool RevivedMageFSM::SpendCooldown() {
  // A refused shot changes nothing; callers must return at once on false.
  if (!canAtk) return false;
  canAtk = false;
  attackCoolTimeCacl = attackCoolTime;
  return true;
}

void RevivedMageFSM::Arm(engine::GameObject* shot) const {
  if (shot != nullptr) shot->SendMessage(msg::Damage, dmg);
}

engine::Routine RevivedMageFSM::Idle() {
  co_await engine::NextFrame();
  if (engine::Animator* anim = Anim.get(); anim && anim->currentState() != "idle") {
    // The agent is stopped only when the animation is not yet "idle"; Move and Attack release it
    // again.
    if (engine::NavAgent* agent = nvAgent.get()) agent->isStopped = true;
    anim->SetTrigger(idleHash);
  }
  if (canAtk && Targeting().idxAtk != -1) {
    // A target past the end of the list or gone: keep the facing.
    FaceTarget();
    currentState = FSMState::Attack;
  } else {
    currentState = FSMState::Move;
  }
}

engine::Routine RevivedMageFSM::Move() {
  co_await engine::NextFrame();
  engine::GameObject* hero = Hero();
  engine::NavAgent* agent = nvAgent.get();
  if (hero == nullptr || agent == nullptr) co_return;
  const engine::Vec3 heroPos = hero->transform.position();
  const float d = engine::Vec3::Distance(transform().position(), heroPos);
  dist = d;

  // Lag is tested before the target, so a unit 13 away is placed beside the hero even in a fight.
  // Without a target, 4 away leads to Idle and 8 away to walking.
  if (d >= kLagBehind) {
    co_await PlaceBesideHero(pos);
    co_return;
  }
  if (Targeting().idxAtk != -1) {
    // With a target the unit never walks: it attacks or waits in Idle for the cooldown.
    currentState = canAtk ? FSMState::Attack : FSMState::Idle;
    co_return;
  }
  if (d <= kNear) {
    currentState = FSMState::Idle;
    co_return;
  }
  if (engine::Animator* anim = Anim.get(); anim && anim->currentState() != "walk") anim->SetTrigger(walkHash);
  // Idle may have left the agent stopped, so it is released before the new destination is set.
  agent->isStopped = false;
  if (agent->isActiveAndEnabled()) agent->SetDestination(heroPos);
}

engine::Routine RevivedMageFSM::Attack() {
  co_await engine::NextFrame();
  if (engine::NavAgent* agent = nvAgent.get()) agent->isStopped = false;
  FaceTarget();
  if (engine::Animator* anim = Anim.get(); anim && anim->currentState() != "stun") anim->SetTrigger(attackHash);
  Shoot();
  // Idle follows even if Shoot was refused, so the next choice is made afresh.
  currentState = FSMState::Idle;
}

}  // namespace game
