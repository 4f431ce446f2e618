/*
 * Runs an enemy as one coroutine loop that awaits the routine of currentState, while those
 * routines pick the next state by writing that field. The target search leaves its result in
 * TargetIndex and distance, which Target and the family routines read afterwards. A stun is
 * noticed between two state routines; the loop then hands over to the knock-down and ends.
 * FetchParts has to run before the loop, since it fills in the room, agent, animator and target
 * registry.
 */
#include "enemies/fsm/FsmBase.h"

#include <cmath>
#include <limits>

#include "core/FramePace.h"
#include "enemies/EnemyRoom.h"
#include "enemies/EnemyTemplate.h"
#include "hero/PlayerTargeting.h"
#include "platform/runtime/engine.h"
#include "platform/world/animator.h"
#include "platform/world/nav_agent.h"
#include "platform/world/rigid_body.h"

namespace game {

void FsmBase::Methods(engine::MethodTable& t) {
  t.Routine("FSM", &FsmBase::FSM);
  t.Routine("Idle", &FsmBase::Idle);
  t.Routine("Move", &FsmBase::Move);
  t.Routine("Attack", &FsmBase::Attack);
}

FsmBase::FsmBase()
    : deathHash(engine::Animator::StringToHash("Death")),
      reviveHash(engine::Animator::StringToHash("Revive")),
      idleHash(engine::Animator::StringToHash("Idle")),
      attackHash(engine::Animator::StringToHash("Attack")),
      walkHash(engine::Animator::StringToHash("Walk")) {}

engine::Routine FsmBase::FSM() {
  if (firstWait_) co_await Delay500;
  while (!RoomAwake()) co_await Delay500;
  // Each state routine has to suspend at least once, as this loop has no wait of its own and would
  // otherwise spin within one frame.
  while (true) {
    if (stun) {
      co_await KnockDown();
      // The knock-down starts the next FSM itself, so this one must end here or two loops would
      // drive the same enemy.
      co_return;
    }
    switch (currentState) {
      case FSMState::Idle:
        co_await Idle();
        break;
      case FSMState::Move:
        co_await Move();
        break;
      case FSMState::Attack:
        co_await Attack();
        break;
    }
  }
}

engine::Routine FsmBase::KnockDown() {
  if (engine::Animator* anim = Anim.get()) {
    anim->SetSpeed(5);
    anim->SetTrigger(deathHash);
  }
  StopAgent(true);
  if (idleAfterKnockDown_) currentState = FSMState::Idle;
  co_await Delay500;
  if (engine::Animator* anim = Anim.get()) anim->SetTrigger(deathHash);
  co_await Delay500;
  co_await Delay500;
  // An enemy that died while down gets no new loop and keeps its agent stopped.
  if (dead) co_return;
  if (engine::Animator* anim = Anim.get()) {
    anim->SetTrigger(reviveHash);
    anim->SetSpeed(1);
  }
  ReleaseAgent();
  // Cleared before the new loop starts, which would otherwise go straight into another knock-down.
  stun = false;
  StartRoutine(FSM());
  // Called for what it writes: Recovered then finds a fresh target and distance.
  CanAtkStateFun();
  Recovered();
}

bool FsmBase::CanAtkStateFun() {
  currentDist = 0;
  TargetIndex = 0;
  PlayerTargeting* targeting = playerTargeting.get();
  if (targeting == nullptr || targeting->PlayerListInRoom.empty()) {
    // Nobody to turn to: out of reach and out of sight.
    TargetDist = kSearchBound;
    distance = std::numeric_limits<float>::infinity();
    return false;
  }
  const auto& members = targeting->PlayerListInRoom;
  const engine::Vec3 here = transform().position();
  for (size_t i = 0; i < members.size(); ++i) {
    engine::GameObject* member = members[i].get();
    if (member == nullptr) return false;
    const float d = engine::Vec3::Distance(here, member->transform.position());
    currentDist = d;
    // The strict comparison keeps the earlier member on a tie: with members at 12, 7 and 7 units,
    // index 1 wins, distance becomes 7 and an attackRange of 2 gives false.
    if (d < TargetDist) {
      TargetIndex = static_cast<int>(i);
      TargetDist = d;
    }
  }
  // Back to the bound for the next search; a leftover 7 would hide a member that is now 9 away.
  TargetDist = kSearchBound;
  distance = engine::Vec3::Distance(members[static_cast<size_t>(TargetIndex)]->transform.position(), here);
  return distance <= attackRange;
}

// The counter runs only while canAtk is false. With its default start of 3 the first cooldown
// lasts 3 nominal seconds, later ones attackCoolTime.
void FsmBase::CalcCoolTime() {
  if (canAtk) return;
  attackCoolTimeCacl -= kFrameSeconds;
  if (attackCoolTimeCacl <= 0) {
    canAtk = true;
    attackCoolTimeCacl = attackCoolTime;
  }
}

engine::GameObject* FsmBase::Target() const {
  PlayerTargeting* targeting = playerTargeting.get();
  if (targeting == nullptr) return nullptr;
  const auto& members = targeting->PlayerListInRoom;
  if (TargetIndex < 0 || TargetIndex >= static_cast<int>(members.size())) return nullptr;
  return members[static_cast<size_t>(TargetIndex)].get();
}

void FsmBase::Face(const engine::GameObject& target) {
  engine::Vec3 point = target.transform.position();
  const engine::Vec3 here = transform().position();
  point.y = here.y;
  if (engine::Vec3::Distance(point, here) > 1e-5f) transform().LookAt(point);
}

void FsmBase::StopAgent(bool zeroVelocity) {
  if (engine::NavAgent* agent = nvAgent.get()) {
    agent->isStopped = true;
    if (zeroVelocity) agent->SetVelocity({});
  }
}

void FsmBase::ReleaseAgent() {
  if (engine::NavAgent* agent = nvAgent.get()) agent->isStopped = false;
}

bool FsmBase::SetAgentDestination(engine::Vec3 point) {
  engine::NavAgent* agent = nvAgent.get();
  return agent != nullptr && agent->SetDestination(point);
}

void FsmBase::SetAgentSpeed(float speed) {
  if (engine::NavAgent* agent = nvAgent.get()) agent->speed = speed;
}

engine::GameObject* FsmBase::ChaseTarget() {
  if (engine::Animator* anim = Anim.get(); anim && !anim->IsInState("walk")) anim->SetTrigger(walkHash);
  // The search stands first so that it also runs during the cooldown; with canAtk in front,
  // distance and Target below would be stale.
  if (CanAtkStateFun() && canAtk) {
    currentState = FSMState::Attack;
    return nullptr;
  }
  engine::GameObject* target = Target();
  if (distance > kSightRange || target == nullptr) {
    StopAgent();
    return nullptr;
  }
  return target;
}

bool FsmBase::RoomAwake() const {
  engine::GameObject* room = parentRoom.get();
  // An enemy that never had a room is awake; one whose room was destroyed stays asleep.
  if (room == nullptr) return !parentRoom.destroyed();
  const EnemyRoom* condition = room->GetComponent<EnemyRoom>();
  return condition == nullptr || condition->playerInThisRoom;
}

void FsmBase::FetchParts() {
  playerTargeting = &PlayerTargeting::Instance();
  // The hero, found by his tag once and kept while he lives: a room's enemies
  // wake together and the world holds thousands of objects to search.
  static engine::Ref<engine::GameObject> hero;
  engine::GameObject* found = hero.get();
  if (found == nullptr || found->destroyPending() || !found->CompareTag("Player") || &found->engine() != &engine()) {
    found = engine::Engine::Current().FindObjectWithTag("Player");
    hero = found;
  }
  Player = found;
  nvAgent = GetComponent<engine::NavAgent>();
  rb = GetComponent<engine::RigidBody>();
  Anim = GetComponent<engine::Animator>();
  parentRoom = EnemyTemplate::RoomOf(gameObject());
}

}  // namespace game
