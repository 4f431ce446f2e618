/*
 * Drives one forest enemy from its start to its death and replacement. Hits only lower the
 * ForestHpBar; UpdateExc polls that bar and calls Die, which counts the kill, spawns the next
 * enemy and destroys this one. ResetAtkArea and Atk run beside it as separate routines, tied
 * together by the dead and stun flags and by whether the attack area is active. Damage and speed
 * come from the kill count, so later enemies are set up from a different count.
 */
#include "spirits/forest/EnemyForest.h"

#include <algorithm>

#include "core/hud/DmgText.h"
#include "core/pool/ObjectPooler.h"
#include "core/record/PlayerData.h"
#include "core/FramePace.h"
#include "enemies/EnemyParts.h"
#include "enemies/EnemyTemplate.h"
#include "hero/MeleeDmg.h"
#include "hero/PlayerTargeting.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/random.h"
#include "platform/world/animator.h"
#include "platform/world/collider.h"
#include "platform/world/collision.h"
#include "platform/world/nav_agent.h"
#include "platform/world/rigid_body.h"
#include "spirits/forest/ForestHpBar.h"
#include "spirits/forest/ForestRules.h"
#include "spirits/forest/ForestScore.h"
#include "state/ArtifactEffects.h"

namespace game {

namespace {
// Knockback along the striker's forward direction. The length test keeps a zero vector from being
// normalized.
engine::Vec3 Push(const engine::Transform& striker, float speed) {
  const engine::Vec3 direction = striker.localRotation() * engine::Vec3::Forward();
  if (direction.Length() <= 0.00001f) return {};
  return direction.Normalized() * speed;
}
}  // namespace

void EnemyForest::Methods(engine::MethodTable& t) {
  t.Method("DamageSet", &EnemyForest::DamageSet);
  t.Method("Freeze", &EnemyForest::Freeze);
  t.Method("Stun", &EnemyForest::Stun);
  t.Method("MeleeOff", &EnemyForest::MeleeOff);
  t.Method("Select", &EnemyForest::Select);
  t.Method("playerDiaOff", &EnemyForest::playerDiaOff);
  t.Method("DmgSet", &EnemyForest::DmgSet);
  t.Routine("UpdateExc", &EnemyForest::UpdateExc);
  t.Routine("ResetAtkArea", &EnemyForest::ResetAtkArea);
  t.Routine("Atk", &EnemyForest::Atk);
}

// This component sits on a child object; targeting and destruction work on the parent, the whole
// enemy.
engine::GameObject* EnemyForest::Root() const { return gameObject().parent(); }

void EnemyForest::Start() {
  StartMachine();
  attackRange = 2;
  if (engine::NavAgent* agent = nvAgent.get()) agent->stoppingDistance = 1.3f;
  playerRealizeRange = 3;
  areaWait = engine::WaitSeconds(attackCoolTime);
  // The handle is kept so that Recovered can tell whether this routine is still running.
  rearm_ = StartRoutine(ResetAtkArea());
  StartRoutine(Atk());
  // One watch only: a second copy would run the cooldown and the death test twice.
  StartRoutine(UpdateExc());
  // Called by name, so it must stay registered in Methods. SetStats writes the blow's damage again
  // once it has scaled it by the kills.
  Invoke("DmgSet", 1);
  playerCanvas = engine().FindObject("PlayerHpBar");
  forestScore = &ForestScore::Instance();
  if (engine::GameObject* room = parentRoom.get()) Monster = EnemyTemplate::Child(*room, 3, "monster group");
  if (engine::GameObject* canvas = enemyCanvasGo.get()) forestHpBar = canvas->GetComponent<ForestHpBar>();
}

void EnemyForest::DmgSet() {
  if (engine::GameObject* area = meleeAtkArea.get()) {
    if (MeleeDmg* blow = area->GetComponent<MeleeDmg>()) blow->dmg = damage;
  }
}

void EnemyForest::SetStats() {
  const int kills = ForestScore::Instance().killCnt;
  damage = forest::EnemyDamage(kills);
  SetAgentSpeed(moveSpeed * forest::SpeedFactor(kills));
  DmgSet();
  statsSet = true;
}

// The stats wait for Delay2 before they are set. Each pass then runs up to kCoolFramesPerPass
// cooldown steps, because the loop wakes only once per Delay01, and stops stepping as soon as
// canAtk is true. Death is noticed at the next pass, not at the moment of the hit.
engine::Routine EnemyForest::UpdateExc() {
  co_await Delay2;
  SetStats();
  while (!dead) {
    for (int i = 0; i < kCoolFramesPerPass && !canAtk; ++i) CalcCoolTime();
    if (ForestHpBar* bar = forestHpBar.get(); bar != nullptr && bar->currentHp <= 0) {
      Die();
      co_return;
    }
    co_await Delay01;
  }
}

// Switches the attack area back on whenever something has switched it off, then holds for
// areaWait. Death or a stun switches the area off and ends the routine for good, so Recovered has
// to start a new one.
engine::Routine EnemyForest::ResetAtkArea() {
  while (true) {
    engine::GameObject* area = meleeAtkArea.get();
    if (area == nullptr) co_return;
    if (dead || stun) {
      area->SetActive(false);
      co_return;
    }
    co_await engine::NextFrame();
    // Looked up again because the area may have gone while the routine was suspended.
    area = meleeAtkArea.get();
    if (area != nullptr && !area->activeSelf() && !dead && !stun) {
      area->SetActive(true);
      co_await areaWait;
    }
  }
}

void EnemyForest::Recovered() {
  // The stun ended the attack area's routine; the enemy that got up strikes again.
  if (!dead && !IsRoutineRunning(rearm_)) rearm_ = StartRoutine(ResetAtkArea());
}

engine::Routine EnemyForest::Atk() {
  while (!dead) {
    co_await Delay2;
    engine::GameObject* area = meleeAtkArea.get();
    // Goes on only in the Attack state and while the attack area is off; otherwise it waits
    // another Delay2.
    if (dead || area == nullptr || area->activeSelf() || currentState != FSMState::Attack) continue;
    co_await Delay01;
    MeasureTree();
  }
}

void EnemyForest::DamageSet(DamageSetArgs args) {
  const int levels = ArtifactLevels(ArtifactEffect::kOtherEnemies);
  // Each artifact level adds 0.1 percent: 50 levels turn 200 damage into 210.
  if (ForestHpBar* bar = forestHpBar.get()) bar->Dmg(args.amount * (1 + 0.001f * static_cast<float>(levels)), args.textStyle);
}

// A melee hit gives an effect, a push and damage to the bar, without the artifact bonus of
// DamageSet. A striker without a MeleeDmg still pushes, but deals 0.
void EnemyForest::OnTriggerEnter(engine::Collider& other) {
  if (dead || !other.CompareTag("PlayerMeelee")) return;
  ObjectPooler::SpawnFromPool("Hit", transform().position() + engine::Vec3{0, 1, 0});
  if (engine::RigidBody* body = rb.get()) body->SetVelocity(Push(other.transform(), 10));
  const MeleeDmg* blow = other.GetComponent<MeleeDmg>();
  potatodmg = blow ? blow->dmg : 0;
  float style = static_cast<float>(DamageTextStyle::Hero);
  if (engine::GameObject* area = meleeAtkArea.get()) {
    if (const MeleeDmg* own = area->GetComponent<MeleeDmg>()) style = own->who;
  }
  if (ForestHpBar* bar = forestHpBar.get()) bar->Dmg(potatodmg, style);
  if (engine::GameObject* attacker = other.gameObject().parent()) attacker->SendMessage("MeleeOff");
}

// A thrown hit only shows its effect and pushes; no damage is taken from the bar here.
void EnemyForest::OnCollisionEnter(const engine::Collision& collision) {
  if (dead || !collision.CompareTag("Potato")) return;
  ObjectPooler::SpawnFromPool("RangeHit", transform().position() + engine::Vec3{0, 1, 0});
  if (engine::RigidBody* body = rb.get()) body->SetVelocity(Push(collision.transform(), 10));
}

// Works once per enemy, so repeated freezes do not add up. Level 3 turns a cooldown of 2 into 2.6;
// only the slowdown is capped, not the cooldown.
void EnemyForest::Freeze(float level) {
  if (freezed) return;
  freezed = true;
  attackCoolTime += attackCoolTime * 0.1f * level;
  // From level 10 on the slowdown would stop the enemy or turn it round.
  moveSpeed -= moveSpeed * std::clamp(0.1f * level, 0.0f, kMostSlowdown);
  ObjectPooler::SpawnFromPool("iceEff", transform().position() + engine::Vec3{0, 1, 0});
}

void EnemyForest::Stun() { stun = true; }

void EnemyForest::MeleeOff() {
  engine::ShowIfAlive(meleeAtkArea, false);
  if (engine::Animator* anim = Anim.get()) anim->SetTrigger(attackHash);
}

void EnemyForest::Select() { SelectAsTarget(transform(), Root(), false); }

void EnemyForest::playerDiaOff() {
  if (engine::GameObject* canvas = playerCanvas.get()) {
    if (canvas->transform.childCount() > 0) canvas->transform.GetChild(0)->gameObject().SetActive(false);
  }
}

// The dead flag goes up first, so a second call returns and the routines stop. The enemy leaves
// the targeting list before its root is destroyed, and the destruction comes last because this
// component belongs to that root.
void EnemyForest::Die() {
  if (dead) return;
  dead = true;
  const engine::Vec3 here = transform().position();
  ObjectPooler::SpawnFromPool("dyingEff", here + engine::Vec3{0, 1, 0});
  if (ForestHpBar* bar = forestHpBar.get()) bar->currentHp = 9999;
  ForestScore& score = ForestScore::Instance();
  // Comes before Spawn, so TemplateFor picks the next enemy from the count as CntSet leaves it.
  score.CntSet();
  PlayerTargeting& targeting = PlayerTargeting::Instance();
  targeting.RemoveMonster(Root());
  targeting.idxAtk = -1;
  PlayerData& player = PlayerData::Instance();
  player.monsterKill += 1;
  // Rolls 0 and 1 out of 0 to 999 win: a chance of 2 in 1000.
  if (engine::Random::RangeInclusive(0, 999) <= 1) ObjectPooler::SpawnFromPool("CoinUp", {here.x, 1.5f, here.z});
  // Heals level2 percent of maxHp: level 5 with 200 maxHp gives 10, never past the maximum.
  if (player.skill2 == 3) player.currentHp = std::min(player.currentHp + player.level2 * 0.01f * player.maxHp, player.maxHp);
  score.Spawn(forest::TemplateFor(score.killCnt), engine::Random::RangeInclusive(0, forest::kSpawnPoints - 1));
  engine::ShowIfAlive(meleeAtkArea, false);
  if (engine::GameObject* root = Root()) engine().Destroy(root);
}

// Points the copy's references at its own canvas and attack area instead of those of the object it
// was copied from.
void EnemyForest::OnCopied(const engine::CopyMap& map) {
  map.Remap(enemyCanvasGo);
  map.Remap(meleeAtkArea);
}

}  // namespace game
