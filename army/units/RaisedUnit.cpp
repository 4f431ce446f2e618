/*
 * Carries a raised unit from its enabling to its removal. OnEnable runs the subclass's start step,
 * applies the stat recipe the first time only, and starts UpdateExc, which calls the subclass's
 * Tick and watches currentHp. Hits and the heal change only currentHp; the life routine finds the
 * death at its next check and hands over to Die. The bonus step `set` runs apart from this,
 * started by the achieveSet message, and builds on what the recipe left.
 */
#include "army/units/RaisedUnit.h"

#include <array>
#include <vector>

#include "army/units/Command.h"
#include "army/units/StateNames.h"
#include "state/GameState.h"
#include "core/pool/ObjectPooler.h"
#include "core/record/PlayerData.h"
#include "hero/MeleeDmg.h"
#include "hero/Messages.h"
#include "hero/PlayerTargeting.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/random.h"
#include "platform/world/animator.h"
#include "platform/world/collider.h"
#include "platform/world/nav_agent.h"
#include "platform/world/rigid_body.h"
#include "state/ArtifactEffects.h"

namespace game {

namespace {

const engine::Vec3 kUp{0, 1, 0};

// An index past the end reads as 0, so the bonus built on it drops out.
template <size_t N>
float At(const std::array<int, N>& values, size_t index) {
  return index < N ? static_cast<float>(values[index]) : 0.0f;
}

// A kind without a recorded score counts as 0, which still leaves it the base factor of 0.6 in
// `set`.
float OldScore(int kind) {
  const std::vector<int>& best = State().labyrinth.oldScore;
  if (kind < 0 || static_cast<size_t>(kind) >= best.size()) return 0;
  return static_cast<float>(best[static_cast<size_t>(kind)]);
}

}  // namespace

void RaisedUnit::Methods(engine::MethodTable& t) {
  t.Method(msg::DMG, &RaisedUnit::DMG);
  t.Method(msg::hpRecover, &RaisedUnit::hpRecover);
  t.Method(msg::startFSM, &RaisedUnit::startFSM);
  t.Method("achieveSet", &RaisedUnit::achieveSet);
  // OnEnable and achieveSet start these two routines by name, so the strings must stay the same in
  // both places.
  t.Routine("UpdateExc", &RaisedUnit::UpdateExc);
  t.Routine("set", &RaisedUnit::set);
}

engine::GameObject* RaisedUnit::Hero() {
  // Searched again whenever the cached reference is empty, so a hero who appears later is still
  // found. The result can be null.
  if (!Player) Player = engine::Engine::Current().FindObjectWithTag("Player");
  return Player.get();
}

PlayerTargeting& RaisedUnit::Targeting() {
  if (!playerTargeting) playerTargeting = &PlayerTargeting::Instance();
  return *playerTargeting.get();
}

void RaisedUnit::CacheLinks() {
  playerData = &PlayerData::Instance();
  deathHash = engine::Animator::StringToHash("Death");
  reviveHash = engine::Animator::StringToHash("Revive");
  idleHash = engine::Animator::StringToHash("Idle");
  attackHash = engine::Animator::StringToHash("Attack");
  walkHash = engine::Animator::StringToHash("Walk");
  Player = engine::Engine::Current().FindObjectWithTag("Player");
  nvAgent = GetComponent<engine::NavAgent>();
  rb = GetComponent<engine::RigidBody>();
  Anim = GetComponent<engine::Animator>();
  playerTargeting = &PlayerTargeting::Instance();
}

bool RaisedUnit::FaceTarget() {
  engine::GameObject* body = Targeting().TargetBody();
  if (body == nullptr) return false;
  engine::Vec3 point = body->transform.position();
  // Levelling the point with the unit keeps it from tilting towards a target that stands higher or
  // lower.
  point.y = transform().position().y;
  // A target straight above or below leaves no flat direction to look along, so the facing stays
  // as it was.
  if ((point - transform().position()).Length() > 1e-4f) transform().LookAt(point);
  return true;
}

void RaisedUnit::PlaceAt(engine::Vec3 position) {
  engine::NavAgent* agent = nvAgent.get();
  if (agent) agent->SetEnabled(false);
  transform().SetPosition(position);
  if (agent) agent->SetEnabled(true);
}

void RaisedUnit::StartLoop() {
  // startFSM may arrive while the loop already runs; the kept handle stops a second loop from
  // driving the same state.
  if (IsRoutineRunning(loop_)) return;
  loop_ = StartRoutine(FSM());
}

engine::Routine RaisedUnit::StateLoop() {
  co_await engine::WaitSeconds(startWait);
  while (true) {
    // currentState is read afresh each round, so a change made while a state routine runs takes
    // effect once that routine has ended.
    engine::RoutineHandle state = StartRoutine(StateRoutineName(currentState));
    if (state.valid()) {
      co_await engine::WaitRoutine(state);
    } else {
      // With no routine to wait for, the loop must still yield a frame; otherwise it would spin
      // without giving control back.
      co_await engine::NextFrame();
    }
  }
}

engine::Routine RaisedUnit::PlaceBesideHero(engine::Vec3 offset) {
  engine::NavAgent* agent = nvAgent.get();
  if (agent) agent->SetEnabled(false);
  co_await engine::WaitSeconds(startWait);
  if (engine::GameObject* hero = Hero()) transform().SetPosition(hero->transform.position() + offset);
  // The agent is fetched again because it may have gone during the wait. It is switched on even if
  // no hero was found, so the unit is not left without it.
  if (engine::NavAgent* again = nvAgent.get()) again->SetEnabled(true);
}

float RaisedUnit::DamageFactor(int statIndex) const {
  const PlayerData& player = PlayerData::Instance();
  const ArtifactRecord& artifacts = State().artifacts;
  const RuneLevels runes = player.runeLevels ? player.runeLevels() : RuneLevels{};
  // The bonuses add up instead of multiplying: stat 10, one artifact level and no running rune
  // give 1 + 0.3 + 0.1 = 1.4. A buffActive of 0 cancels the rune's term whatever its level.
  float factor = 1 + 0.03f * At(player.summonStat, static_cast<size_t>(statIndex)) +
                 0.1f * static_cast<float>(ArtifactLevels(artifacts, ArtifactEffect::kAllyDamage)) +
                 (0.8f + 0.15f * static_cast<float>(runes.buffLv[1])) * static_cast<float>(runes.buffActive[1]);
  if (player.skill7 == 5) factor += 0.15f * player.level7;
  return factor;
}

void RaisedUnit::OnEnable() {
  // Comes before the recipe, which needs the cached agent to set its speed.
  StartStep();
  // The recipe changes the template fields in place, so a second run after switching off and on
  // would stack the bonuses.
  if (setFin == 0) {
    setFin = 1;
    ApplyRecipe();
  }
  AfterEnable();
  StartRoutine(engine::Name("UpdateExc"), 1);
}

void RaisedUnit::ApplyRecipe() {
  PlayerData& player = PlayerData::Instance();
  const ArtifactRecord& artifacts = State().artifacts;

  // Cooldown, never below 0.2 s here.
  const int faster = traits_.cooldownAllGrades ? ArtifactLevels(artifacts, ArtifactEffect::kAllyAttackSpeed)
                                               : ArtifactLevelIn(artifacts, ArtifactEffect::kAllyAttackSpeed, 1);
  // Stat 50 and 10 artifact levels give r = 0.12, so a cooldown of 2 s becomes 1.76 s.
  float r = 0.002f * At(player.summonStat, 4) + 0.002f * static_cast<float>(faster);
  if (player.skill4 == 1) r += 0.05f * player.level4;
  attackCoolTime *= 1 - r;
  if (attackCoolTime < 0.2f) attackCoolTime = 0.2f;
  // Copied before `set` can shorten attackCoolTime further, so rearmWait keeps this value.
  rearmWait = attackCoolTime;
  attackCoolTimeCacl = attackCoolTime;
  SetUpReach();

  // Hit points.
  currentHp += maxHp * 0.03f * At(player.summonStat, 2) +
               maxHp * 0.1f * static_cast<float>(ArtifactLevels(artifacts, ArtifactEffect::kAllyHitPoints));
  if (player.skill7 == 3) currentHp += maxHp * 0.2f * player.level7;

  // Speed.
  bonusedSpeed = moveSpeed * (1 + 0.002f * At(player.summonStat, 3) +
                              0.002f * static_cast<float>(ArtifactLevels(artifacts, ArtifactEffect::kAllyMoveSpeed)));
  if (engine::NavAgent* agent = nvAgent.get()) agent->speed = bonusedSpeed;

  // The command this unit holds, when whoever raised it did not say.
  if (chargedControl < 0) chargedControl = CommandCost(mon, traits_.captainFactor, player, artifacts);

  SetUpDamage();
}

void RaisedUnit::achieveSet() { StartRoutine(engine::Name("set"), mon); }

engine::Routine RaisedUnit::set(int kind) {
  co_await engine::WaitSeconds(traits_.bonusWait);
  const PlayerData& player = PlayerData::Instance();
  const size_t k = kind >= 0 && kind < kUnitKinds ? static_cast<size_t>(kind) : 0;

  // A score of 3 gives 0.96 and 4 gives 1.08, so the base values grow only from a score of 4.
  const float q = 0.6f + 0.12f * OldScore(kind);
  // The base values are scaled only now, so the recipe's shares came from the unscaled ones, while
  // the level and grade bonus below uses the scaled ones.
  damage *= q;
  maxHp *= q;
  if (player.skill2 == 7) maxHp *= 1 + 0.1f * player.level2;
  if (player.skill3 == 5) maxHp *= 1 + 0.1f * player.level3;
  if (player.skill6 == 4) damage *= 1 + 0.1f * player.level6;
  if (player.skill7 == 4) damage *= 1 + 0.1f * player.level7;

  // Level 20 at grade 1 gives g = 0.2 + 4 = 4.2; one grade weighs as much as 400 levels.
  const float g = 0.01f * static_cast<float>(player.monLv[k]) + 4 * static_cast<float>(player.monGrade[k]);
  SetAttackDamage(AttackDamage() + damage * (1 + 0.4f * static_cast<float>(player.achieveStat1[k])) * g);
  attackCoolTime *= 1 - 0.1f * static_cast<float>(player.achieveStat2[k]);
  currentHp += maxHp * (1 + 0.4f * static_cast<float>(player.achieveStat0[k])) * g;
}

engine::Routine RaisedUnit::UpdateExc(int /*ignored*/) {
  reqCon = CommandValue(mon, traits_.captainFactor);
  if (traits_.firstWait > 0) {
    OnFirstWait();
    co_await engine::WaitSeconds(traits_.firstWait);
  }
  while (true) {
    Tick();
    // A deadly hit between two ticks is noticed here, up to one tick later. Returning ends the
    // life routine, so it starts Die once.
    if (currentHp <= 0) {
      StartRoutine(Die());
      co_return;
    }
    co_await engine::WaitSeconds(traits_.tick);
  }
}

engine::Routine RaisedUnit::Die() {
  // A repeated call stops here, before it could refund the command or remove the group again.
  if (dead) co_return;
  dead = true;
  // Every entry: rooms append whoever enters without looking for a repeat.
  std::erase_if(Targeting().PlayerListInRoom, [this](const engine::Ref<engine::GameObject>& member) {
    return member.get() == &gameObject();
  });
  ObjectPooler::SpawnFromPool("dyingEff", transform().position() + kUp, engine::Quat::Identity());
  // Exactly what was charged for this unit comes back, once.
  PlayerData::Instance().currentControl += chargedControl > 0 ? chargedControl : 0;
  chargedControl = 0;
  OnDeath();
  if (engine::Animator* anim = Anim.get()) anim->SetTrigger("Death");
  if (engine::NavAgent* agent = nvAgent.get()) {
    agent->SetVelocity({});
    if (traits_.stopAgentAtDeath) agent->isStopped = true;
  }
  co_await engine::WaitSeconds(traits_.deathDelay);
  // The whole group goes, so that a dead unit neither holds a captain's place
  // nor stays behind switched off.
  engine::GameObject* group = gameObject().parent();
  engine::Engine::Current().Destroy(group != nullptr ? group : &gameObject());
  gameObject().SetActive(false);
}

void RaisedUnit::DMG(float amount) {
  ObjectPooler::SpawnFromPool("RangeHit", transform().position() + kUp, engine::Quat::Identity());
  const PlayerData& player = PlayerData::Instance();
  // One slot holds one code, so the two reductions never combine: at level 3, code 2 lets 70% of a
  // hit through and code 4 lets 85%.
  if (player.skill2 == 2) {
    currentHp -= amount * (1 - 0.1f * player.level2);
  } else if (player.skill2 == 4) {
    currentHp -= amount * (1 - 0.05f * player.level2);
  } else {
    currentHp -= amount;
  }
}

void RaisedUnit::OnTriggerEnter(engine::Collider& other) {
  if (!other.CompareTag("MeleeAtk")) return;
  ObjectPooler::SpawnFromPool("Hit", transform().position() + kUp, engine::Quat::Identity());
  if (traits_.push > 0) {
    if (engine::RigidBody* body = rb.get()) {
      engine::Vec3 forward = other.transform().localRotation() * engine::Vec3::Forward();
      if (forward.Length() > 1e-5f) body->SetVelocity(forward.Normalized() * traits_.push);
    }
  }
  // Sent before the evasion roll, so an evaded blow also reaches the striker as MeleeOff, and the
  // push has been applied too.
  if (engine::GameObject* striker = other.gameObject().parent()) striker->SendMessage(msg::MeleeOff);

  const PlayerData& player = PlayerData::Instance();
  const int n = engine::Random::Range(0, 100);
  // The blow lands only when the roll is above avoid: with avoid 20, a roll of 20 is evaded and 21
  // hits.
  if (!(player.avoid < static_cast<float>(n))) return;
  const MeleeDmg* blow = other.gameObject().GetComponent<MeleeDmg>();
  if (blow == nullptr) return;
  // Both reductions are taken from the same 1: skill2 code 4 at level 2 and skill3 code 2 at level
  // 5 leave 0.75.
  float f = 1;
  if (player.skill2 == 4) f -= 0.05f * player.level2;
  if (player.skill3 == 2) f -= 0.03f * player.level3;
  currentHp -= blow->dmg * f;
}

void RaisedUnit::hpRecover() {
  if (currentHp < maxHp) currentHp = maxHp;
}

void RaisedUnit::startFSM() { StartLoop(); }

}  // namespace game
