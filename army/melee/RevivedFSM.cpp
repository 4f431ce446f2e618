/*
 * Drives a melee unit through Idle, Move and Attack, each a routine that picks the next step by
 * writing currentState. A second routine, ResetAtkArea, runs beside the state loop and turns the
 * hitbox back on after a strike has switched it off. The attack damage lives in the hitbox's
 * MeleeDmg, not in the unit, so reading or writing it goes through Hitbox. Derived kinds supply
 * MeleeOff, which has to switch the hitbox off for the re-arming to begin.
 */
#include "army/melee/RevivedFSM.h"

#include "core/pool/ObjectPooler.h"
#include "core/record/PlayerData.h"
#include "hero/MeleeDmg.h"
#include "hero/Messages.h"
#include "hero/PlayerTargeting.h"
#include "platform/runtime/engine.h"
#include "platform/world/animator.h"
#include "platform/world/nav_agent.h"
#include "platform/world/rigid_body.h"

namespace game {

namespace {

constexpr float kDashSpeed = 30;
constexpr float kNear = 2;        // hero or target this close
constexpr float kLagBehind = 12;  // placed next to the hero from here

}  // namespace

void RevivedFSM::Methods(engine::MethodTable& t) {
  RaisedUnit::Methods(t);
  t.Routine("Idle", &RevivedFSM::Idle);
  t.Routine("Move", &RevivedFSM::Move);
  t.Routine("Attack", &RevivedFSM::Attack);
  t.Routine("FSM", &RevivedFSM::FSM);
  t.Routine("ResetAtkArea", &RevivedFSM::ResetAtkArea);
  t.Method(msg::MeleeOff, &RevivedFSM::MeleeOff);
  t.Method("DmgSet", &RevivedFSM::DmgSet);
}

// Without the remap a copied unit could keep the link to the hitbox of the unit it was copied
// from.
void RevivedFSM::OnCopied(const engine::CopyMap& map) { map.Remap(meleeAtkArea); }

MeleeDmg* RevivedFSM::Hitbox() const {
  engine::GameObject* area = meleeAtkArea.get();
  return area ? area->GetComponent<MeleeDmg>() : nullptr;
}

float RevivedFSM::AttackDamage() const {
  const MeleeDmg* hitbox = Hitbox();
  // A unit without a hitbox reports 0, and SetAttackDamage then does nothing.
  return hitbox ? hitbox->dmg : 0;
}

void RevivedFSM::SetAttackDamage(float value) {
  if (MeleeDmg* hitbox = Hitbox()) hitbox->dmg = value;
}

void RevivedFSM::HitboxOff() {
  engine::ShowIfAlive(meleeAtkArea, false);
}

void RevivedFSM::StartStep() {
  CacheLinks();
  const PlayerData& player = *playerData.get();
  // Each level of the skill cuts 5 percent: a cool time of 2 at level 3 gives 2 * 0.85 = 1.7. It
  // is set before the loop starts because Move and Attack both wait on it.
  attackWait = player.skill4 == 1 ? attackCoolTime * (1 - 0.05f * player.level4) : attackCoolTime;
  StartLoop();
}

void RevivedFSM::SetUpDamage() {
  Invoke(engine::Name("achieveSet"), 1);
  // Called by name, so the string must match the one registered in Methods. Until it runs, the
  // hitbox keeps the damage it had.
  Invoke(engine::Name("DmgSet"), 1);
}

void RevivedFSM::AfterEnable() { StartRoutine(ResetAtkArea()); }

void RevivedFSM::OnDeath() { HitboxOff(); }

void RevivedFSM::DmgSet() {
  SetAttackDamage(damage * DamageFactor(0));
  const float who = HitboxWho();
  if (MeleeDmg* hitbox = Hitbox(); hitbox && who >= 0) hitbox->who = who;
}

engine::Routine RevivedFSM::Idle() {
  co_await engine::NextFrame();
  if (engine::Animator* anim = Anim.get(); anim && anim->currentState() != "idle") anim->SetTrigger(idleHash);
  // canAtkState is tested first, so while it is false the unit moves even if canAtk is true.
  if (!canAtkState) {
    currentState = FSMState::Move;
  } else if (canAtk) {
    currentState = FSMState::Attack;
  } else {
    currentState = FSMState::Idle;
  }
}

engine::Routine RevivedFSM::Move() {
  co_await engine::NextFrame();
  engine::GameObject* hero = Hero();
  engine::NavAgent* agent = nvAgent.get();
  if (hero == nullptr || agent == nullptr) co_return;
  PlayerTargeting& targeting = Targeting();
  const engine::Vec3 heroPos = hero->transform.position();
  const float a = engine::Vec3::Distance(transform().position(), heroPos);
  dist = a;

  // Closeness to the hero is tested before the target's distance, so the dash below is reached
  // only from 2 up to 12 away from the hero. A unit 1 from the hero with a target is just sent
  // towards it.
  if (a < kNear) {
    if (targeting.idxAtk == -1) {
      currentState = FSMState::Idle;
    } else if (engine::GameObject* body = targeting.TargetBody(); body && agent->isActiveAndEnabled()) {
      agent->SetDestination(body->transform.position());
    }
    co_return;
  }

  if (a >= kLagBehind) {
    co_await PlaceBesideHero(pos2);
    co_return;
  }

  engine::GameObject* body = targeting.TargetBody();
  engine::Vec3 destination = heroPos;
  if (body != nullptr) {
    const engine::Vec3 targetPos = body->transform.position();
    const float b = engine::Vec3::Distance(transform().position(), targetPos);
    // dist now holds the distance to the target instead of the one to the hero.
    dist = b;
    if (b < kNear) {
      // The dash: stop, face the target, wait, and rush at it.
      AtkEffect();
      // The agent is halted so that it does not walk on during the two waits; both ways out below
      // release it again.
      agent->isStopped = true;
      FaceTarget();
      co_await engine::WaitSeconds(startWait);
      co_await engine::WaitSeconds(attackWait);
      // A captain goes through the same stop and waits, then leaves before the dust and the rush.
      if (boss) {
        agent->isStopped = false;
        co_return;
      }
      ObjectPooler::SpawnFromPool("DustExplosion", transform().position() + pos, engine::Quat::Identity());
      if (engine::RigidBody* body2 = rb.get()) {
        // The rush follows the facing taken before the waits, not the target's present position.
        // Normalizing keeps the speed at exactly kDashSpeed.
        const engine::Vec3 forward = transform().localRotation() * engine::Vec3::Forward();
        body2->SetVelocity(forward.Normalized() * kDashSpeed);
      }
      agent->isStopped = false;
      // Back to the walking speed with its bonus.
      agent->speed = bonusedSpeed;
      co_return;
    }
    destination = targetPos;
  }
  if (agent->isActiveAndEnabled()) agent->SetDestination(destination);
  if (engine::Animator* anim = Anim.get(); anim && anim->currentState() != "walk") anim->SetTrigger(walkHash);
}

engine::Routine RevivedFSM::Attack() {
  co_await engine::NextFrame();
  // When a target is chosen but cannot be faced, the state stays Attack and canAtk is not used up.
  // With no target the attack goes on without turning.
  if (Targeting().idxAtk != -1 && !FaceTarget()) co_return;
  if (engine::Animator* anim = Anim.get(); anim && anim->currentState() != "stun") anim->SetTrigger(attackHash);
  // Cleared even when "stun" kept the trigger from being set. The state returns to Idle only after
  // the full attackWait.
  canAtk = false;
  co_await engine::WaitSeconds(attackWait);
  currentState = FSMState::Idle;
}

engine::Routine RevivedFSM::ResetAtkArea() {
  while (true) {
    // This wait comes first on each pass, so the endless loop gives way every frame even when
    // there is nothing to re-arm.
    co_await engine::NextFrame();
    engine::GameObject* area = meleeAtkArea.get();
    if (area != nullptr && !area->activeSelf() && !dead) {
      co_await engine::WaitSeconds(rearmWait);
      // The link and dead are read again because the hitbox may vanish or the unit die during the
      // wait; a dead unit's hitbox has to stay off.
      if (engine::GameObject* again = meleeAtkArea.get(); again && !dead) again->SetActive(true);
    }
  }
}

}  // namespace game
