/*
 * Runs an enemy from its start to its removal or its raise. Start launches coroutines that share
 * `dead`, the hitbox and the health bar: Atk triggers attacks, ResetAtkArea re-arms the melee
 * hitbox, and UpdateExc polls the bar. Hits are only handed to the bar; the polling loop finds it
 * empty and calls Empty, which by default leads to Die. Die sets `dead` first, pays the rewards,
 * then destroys the root or leaves the body for Revive, which schedules Revive2 to put the twin in
 * its place.
 */
#include "enemies/kinds/EnemyKind.h"

#include <algorithm>

#include "state/GameState.h"
#include "core/PhysicsLayers.h"
#include "core/hud/PlayerHpBar.h"
#include "core/language/Texts.h"
#include "core/pool/ObjectPooler.h"
#include "core/record/PlayerData.h"
#include "core/sound/SoundManager.h"
#include "enemies/EnemyParts.h"
#include "enemies/EnemyTemplate.h"
#include "enemies/bars/HpBar.h"
#include "enemies/kinds/KindRules.h"
#include "hero/MeleeDmg.h"
#include "hero/PlayerMovement.h"
#include "hero/PlayerTargeting.h"
#include "hero/UnitHolder.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/random.h"
#include "platform/world/animator.h"
#include "platform/world/collider.h"
#include "platform/world/collision.h"
#include "platform/world/nav_agent.h"
#include "platform/world/rigid_body.h"
#include "state/ArtifactEffects.h"

namespace game {

namespace {

// The push of a hit: the striker's local rotation applied to the forward
// axis, normalised (none when it has no length), times `speed`.
engine::Vec3 Push(const engine::Transform& striker, float speed) {
  engine::Vec3 direction = striker.localRotation() * engine::Vec3::Forward();
  if (direction.Length() <= 0.00001f) return {};
  return direction.Normalized() * speed;
}

}  // namespace

// Callers get a reference, so the last fallback creates a plain object rather than leave them
// without a parent.
engine::GameObject& UnitsParent() {
  engine::Engine& e = engine::Engine::Current();
  if (engine::GameObject* holder = UnitHolder()) return *holder;
  if (engine::GameObject* holder = EnsureUnitHolder(e)) return *holder;
  return e.CreateObject("Summon");
}

template <class Fsm>
void EnemyKind<Fsm>::Methods(engine::MethodTable& t) {
  // Invoke calls "DmgSet", "Revive2" and "dialogueOff" by these strings further down, so a renamed
  // entry must change in both places.
  Fsm::Methods(t);
  t.Method("DmgSet", &EnemyKind::DmgSet);
  t.Method("Select", &EnemyKind::Select);
  t.Method("DamageSet", &EnemyKind::DamageSet);
  t.Method("Freeze", &EnemyKind::Freeze);
  t.Method("Stun", &EnemyKind::Stun);
  if constexpr (kMelee) t.Method("MeleeOff", &EnemyKind::MeleeOff);
  t.Method("Revive", &EnemyKind::Revive);
  t.Method("Revive2", &EnemyKind::Revive2);
  t.Method("dialogueOff", &EnemyKind::dialogueOff);
  t.Method("playerDiaOff", &EnemyKind::playerDiaOff);
  t.Routine("UpdateExc", &EnemyKind::UpdateExc);
  if constexpr (kMelee) t.Routine("ResetAtkArea", &EnemyKind::ResetAtkArea);
  t.Routine("Atk", &EnemyKind::Atk);
}

template <class Fsm>
void EnemyKind<Fsm>::Start() {
  Fsm::Start();
  // Written after Fsm::Start, so the profile's values win over anything the state machine set
  // there.
  this->attackRange = profile_.attackRange;
  if (engine::NavAgent* agent = this->nvAgent.get()) agent->stoppingDistance = profile_.stoppingDistance;
  this->playerRealizeRange = profile_.realizeRange;
  PlayerData& player = PlayerData::Instance();
  if constexpr (kMelee) {
    // Taken once, so a later Freeze lengthens attackCoolTime but not this wait.
    rearmWait = engine::WaitSeconds(this->attackCoolTime);
  } else {
    dmg = AttackDamage();
    // Adds 5% to the time between shots per level: at level4 = 4 the cooldown is multiplied by
    // 1.2. Melee kinds are not affected.
    if (player.skill4 == 2) this->attackCoolTime *= 1 + 0.05f * player.level4;
  }
  playerCanvas = &PlayerHpBar::Instance().gameObject();
  if (engine::GameObject* canvas = enemyCanvasGo.get()) {
    Dialogue = EnemyTemplate::Child(*canvas, EnemyTemplate::kSpeechBubble, "speech bubble");
  }
  // The handle is kept so that Recovered can tell whether this loop has ended.
  if constexpr (kMelee) rearm_ = this->StartRoutine(ResetAtkArea());
  this->StartRoutine(Atk());
  this->StartRoutine(UpdateExc());
  if constexpr (kMelee) this->Invoke("DmgSet", profile_.dmgSetDelay);
}

template <class Fsm>
float EnemyKind<Fsm>::AttackDamage() const {
  return KindRules::AttackDamage(profile_.enemyClass, State().labyrinth.GoingStage, PlayerData::Instance().hard);
}

template <class Fsm>
void EnemyKind<Fsm>::DmgSet() {
  if (engine::GameObject* hitbox = meleeAtkArea.get()) {
    if (MeleeDmg* blow = hitbox->GetComponent<MeleeDmg>()) blow->dmg = AttackDamage();
  }
}

template <class Fsm>
engine::GameObject* EnemyKind<Fsm>::Root() const {
  return EnemyTemplate::RootOf(this->gameObject());
}

template <class Fsm>
void EnemyKind<Fsm>::Select() {
  SelectAsTarget(this->transform(), Root(), profile_.tier == KindTier::Boss);
}

template <class Fsm>
void EnemyKind<Fsm>::DamageSet(DamageSetArgs args) {
  const int levels =
      ArtifactLevels(profile_.bossArtifacts ? ArtifactEffect::kLargeEnemies : ArtifactEffect::kOtherEnemies);
  // Each summed artifact level adds 0.1%: 200 damage with 50 levels becomes 210.
  const float amount = args.amount * (1 + 0.001f * static_cast<float>(levels));
  if constexpr (!kMelee) potatodmg = amount;
  if (HpBar* bar = hpBar.get()) bar->Dmg(amount, args.textStyle);
}

// Slows attacks and movement once; the flag is never cleared in this class, so further calls do
// nothing. At level 2 a cooldown of 1.5 s becomes 1.8 s.
template <class Fsm>
void EnemyKind<Fsm>::Freeze(float level) {
  if (freezed) return;
  this->attackCoolTime += this->attackCoolTime * 0.1f * level;
  // The cut is a share of moveSpeed, not of the current agent speed: with moveSpeed 5 and level 2
  // the agent loses 0.4, however fast it was going.
  if (engine::NavAgent* agent = this->nvAgent.get()) agent->speed += this->moveSpeed * -0.04f * level;
  freezed = true;
  ObjectPooler::SpawnFromPool("iceEff", this->transform().position() + engine::Vec3{0, 1, 0});
}

// Only raises the flag. ResetAtkArea ends when it sees it, and Recovered starts that loop again.
template <class Fsm>
void EnemyKind<Fsm>::Stun() {
  this->stun = true;
}

template <class Fsm>
void EnemyKind<Fsm>::MeleeOff() {
  engine::ShowIfAlive(meleeAtkArea, false);
  if (engine::Animator* anim = this->Anim.get()) anim->SetTrigger(this->attackHash);
}

template <class Fsm>
void EnemyKind<Fsm>::OnTriggerEnter(engine::Collider& other) {
  if (this->dead || !other.CompareTag("PlayerMeelee")) return;
  const engine::Vec3 here = this->transform().position();
  ObjectPooler::SpawnFromPool("Hit", here + engine::Vec3{0, 1, 0});
  if (engine::RigidBody* body = this->rb.get()) body->SetVelocity(Push(other.transform(), profile_.meleePush));
  const MeleeDmg* blow = other.GetComponent<MeleeDmg>();
  // A striker without a MeleeDmg still causes the effect and the push, but deals 0. Unlike
  // DamageSet, no artifact factor is applied to a melee blow.
  potatodmg = blow ? blow->dmg : 0;
  const float style = profile_.meleeStyleFromWho && blow ? blow->who : static_cast<float>(DamageTextStyle::Hero);
  if (HpBar* bar = hpBar.get()) bar->Dmg(potatodmg, style);
  // Tells the striker's parent that its blow landed, so it can run its own MeleeOff.
  if (engine::GameObject* attacker = other.gameObject().parent()) attacker->SendMessage("MeleeOff");
}

// Gives only the hit effect and the optional push; a bullet's damage amount comes in through
// DamageSet.
template <class Fsm>
void EnemyKind<Fsm>::OnCollisionEnter(const engine::Collision& collision) {
  if (this->dead || !collision.CompareTag("Potato")) return;
  ObjectPooler::SpawnFromPool("RangeHit", this->transform().position() + engine::Vec3{0, 1, 0});
  if (profile_.bulletPush) {
    if (engine::RigidBody* body = this->rb.get()) body->SetVelocity(Push(collision.transform(), 5));
  }
}

// Shows the hitbox, waits rearmWait, then polls each frame until a landed blow hides it. The wait
// counts from the showing, not from the blow: with a 2 s wait, a blow after 0.5 s brings the
// hitbox back 1.5 s later, and a blow after 3 s brings it back almost at once.
template <class Fsm>
engine::Routine EnemyKind<Fsm>::ResetAtkArea() {
  while (true) {
    engine::GameObject* hitbox = meleeAtkArea.get();
    if (hitbox == nullptr) co_return;
    // Tested only when the routine wakes, so a stun that begins during the wait hides the hitbox
    // when that wait ends.
    if (this->dead || this->stun) {
      hitbox->SetActive(false);
      co_return;
    }
    if (!hitbox->activeSelf()) {
      hitbox->SetActive(true);
      co_await rearmWait;
    } else {
      co_await engine::NextFrame();
    }
  }
}

template <class Fsm>
void EnemyKind<Fsm>::Recovered() {
  // A stun ends the hitbox routine; a melee enemy that got up strikes again.
  if constexpr (kMelee) {
    // A short stun may pass while the loop is still waiting, so it never ended; the running test
    // keeps two loops from working the same hitbox.
    if (!this->dead && !this->IsRoutineRunning(rearm_)) rearm_ = this->StartRoutine(ResetAtkArea());
  }
}

// Tests every 2 s whether the machine is in its attack state, and if so asks it to attack after a
// further 0.1 s.
template <class Fsm>
engine::Routine EnemyKind<Fsm>::Atk() {
  engine::WaitSeconds retarget{2.0f};
  while (!this->dead) {
    co_await retarget;
    // The enemy may have died during the wait, so the loop condition alone is not enough.
    if (this->dead) co_return;
    bool attacking = this->currentState == FSMState::Attack;
    if constexpr (kMelee) {
      engine::GameObject* hitbox = meleeAtkArea.get();
      // A melee enemy whose hitbox is still showing has a blow pending, so it is not asked for
      // another.
      attacking = attacking && (hitbox == nullptr || !hitbox->activeSelf());
    }
    if (attacking) {
      co_await watchWait;
      this->CanAtkStateFun();
    }
  }
}

template <class Fsm>
engine::Routine EnemyKind<Fsm>::UpdateExc() {
  // The base cost is set for raisable kinds alone; CanOffer and RaiseCost both build on it.
  if (profile_.tier == KindTier::Raisable) this->reqCon = KindRules::ReqCon(State().labyrinth.GoingStage);
  if (profile_.fullSpeedAtStart) this->SetAgentSpeed(this->moveSpeed);
  if (engine::GameObject* canvas = enemyCanvasGo.get()) hpBar = canvas->GetComponent<HpBar>();
  if (profile_.firstWait) co_await setupWait;
  while (true) {
    // Death does not end this loop, it only makes it idle. Since MarkDead sets `dead`, an ordinary
    // death runs once.
    if (!this->dead) {
      this->CalcCoolTime();
      // The hit points count only once the bar reports itself ready, so a bar still being set up
      // does not kill the enemy.
      if (HpBar* bar = hpBar.get(); bar && bar->ready() && bar->currentHp <= 0) Empty();
    }
    co_await watchWait;
    if (profile_.waitEveryTick) {
      if (engine::GameObject* canvas = enemyCanvasGo.get()) hpBar = canvas->GetComponent<HpBar>();
      co_await setupWait;
    }
  }
}

// Leaves out the grade factor that RaiseCost applies, so an offer is no promise. With reqCon 10,
// grade 1 and no artifacts, 10 points bring the offer while the raise costs 30.
template <class Fsm>
bool EnemyKind<Fsm>::CanOffer() const {
  const PlayerData& player = PlayerData::Instance();
  // The offer reads the first grade's holder alone.
  const float discount = KindRules::Discount(ArtifactLevelIn(ArtifactEffect::kRaisingCost, 1));
  return player.currentControl >= this->reqCon * discount;
}

template <class Fsm>
float EnemyKind<Fsm>::RaiseCost() const {
  const PlayerData& player = PlayerData::Instance();
  const int stage = State().labyrinth.GoingStage;
  // The clamp keeps the index inside monGrade: a stage past the last entry uses the last grade.
  const int k = std::clamp(KindRules::GradeIndex(stage), 0, static_cast<int>(player.monGrade.size()) - 1);
  const int levels = ArtifactLevels(ArtifactEffect::kRaisingCost);
  return KindRules::RaiseCost(this->reqCon, player.monGrade[static_cast<size_t>(k)], KindRules::Discount(levels));
}

template <class Fsm>
void EnemyKind<Fsm>::Say(const TextPair& said) {
  engine::GameObject* bubble = Dialogue.get();
  // With no bubble nothing is shown and no hiding call is scheduled.
  if (bubble == nullptr) return;
  const std::string& text = PlayerData::Instance().Pick(said);
  if (engine::Text* line = bubble->GetComponentInChildren<engine::Text>(true)) line->text = text;
  bubble->SetActive(true);
  this->Invoke("dialogueOff", 2);
}

template <class Fsm>
void EnemyKind<Fsm>::HeroSay(const TextPair& said) {
  PlayerMovement::Instance().Say(PlayerData::Instance().Pick(said));
}

template <class Fsm>
void EnemyKind<Fsm>::dialogueOff() {
  engine::ShowIfAlive(Dialogue, false);
}

template <class Fsm>
void EnemyKind<Fsm>::playerDiaOff() {
  if (engine::GameObject* canvas = playerCanvas.get()) {
    if (engine::GameObject* line = EnemyTemplate::Child(*canvas, 0, "speech line")) line->SetActive(false);
  }
}

// Takes the body out of play before any reward is paid. `dead` makes hits, the attack loop and the
// watch loop ignore it, and Revive demands it.
template <class Fsm>
void EnemyKind<Fsm>::MarkDead(bool countKill) {
  engine::GameObject& body = this->gameObject();
  body.SetTag("Untagged");
  body.SetLayer(layers::kCorpse);
  LeaveNothingSolid(body);
  // The living still walk round the body, but no longer shove it about.
  if (engine::NavAgent* agent = this->nvAgent.get()) agent->pushedWhenStopped = false;
  PlayerTargeting& targeting = PlayerTargeting::Instance();
  targeting.RemoveMonster(Root());
  targeting.idxAtk = -1;
  this->dead = true;
  // Only the counters depend on countKill; the steps above apply to every death.
  if (!countKill) return;
  PlayerData::Instance().monsterKill += 1;
  LabyrinthRecord& records = State().labyrinth;
  const size_t stage = static_cast<size_t>(records.GoingStage);
  // A stage outside the table adds no area count, though monsterKill has already gone up. A
  // negative stage turns into a huge size_t and fails the same test.
  if (stage < records.killedCnt.size()) records.killedCnt[stage] += 1;
}

template <class Fsm>
void EnemyKind<Fsm>::FallDown(bool heal) {
  engine::ShowIfAlive(atkBtn, false);
  engine::ShowIfAlive(meleeAtkArea, false);
  if (engine::Animator* anim = this->Anim.get()) anim->SetTrigger(this->deathHash);
  PlayerData& player = PlayerData::Instance();
  if (heal && player.skill2 == 3) {
    // Heals level2 percent of maximum health, capped at full: level 5 with 200 maximum gives 10.
    player.currentHp = std::min(player.currentHp + player.level2 * 0.01f * player.maxHp, player.maxHp);
  }
  this->StopAgent();
}

template <class Fsm>
void EnemyKind<Fsm>::PayExperience() {
  const PlayerData& player = PlayerData::Instance();
  const LabyrinthRecord& records = State().labyrinth;
  // Stays 0 for the tutorial tier, which therefore pays nothing.
  float exp = 0;
  if (profile_.tier == KindTier::Raisable) {
    exp = KindRules::RaisableExp(player.PlayerLv, records.GoingStage, player.hard, records.exp);
  } else if (profile_.tier == KindTier::Boss) {
    exp = KindRules::BossExp(player.PlayerLv, records.GoingStage, player.hard, records.exp);
  }
  if (exp > 0) PlayerData::Instance().PlayerExpCalc(exp);
}

template <class Fsm>
void EnemyKind<Fsm>::DropPickUps() {
  const engine::Vec3 here = this->transform().position();
  // Pick-ups lie at a fixed height of 0.5, whatever the body's own height.
  const engine::Vec3 at{here.x, 0.5f, here.z};
  // Both ends are included, so 0 to 9 is ten numbers of a hundred, a 10% chance; the next roll has
  // 5%. The rolls are separate, so one enemy can drop both.
  if (engine::Random::RangeInclusive(0, 99) <= 9) ObjectPooler::SpawnFromPool("HpUp", at);
  if (engine::Random::RangeInclusive(0, 99) <= 4) ObjectPooler::SpawnFromPool("CoinUp", at);
  if (profile_.tier != KindTier::Boss) return;
  const int levels = ArtifactLevels(ArtifactEffect::kItemDrop);
  const float threshold = KindRules::FieldItemThreshold(State().labyrinth.GoingStage, levels);
  // Strictly above the roll: stage 20 with 10 levels gives 4 + 2 + 1 = 7, so rolls 0 to 6 drop the
  // item, a 7% chance.
  if (threshold > static_cast<float>(engine::Random::RangeInclusive(0, 99))) {
    ObjectPooler::SpawnFromPool("FieldItem", at);
  }
}

template <class Fsm>
void EnemyKind<Fsm>::LeaveRoom() {
  if (engine::GameObject* root = Root()) root->transform.SetParent(&UnitsParent().transform);
}

// Ends a boss by destroying its root at once, with no offer. Other tiers keep the body, either for
// a raise or just long enough to speak.
template <class Fsm>
void EnemyKind<Fsm>::Die() {
  PlaySlot("die." + this->gameObject().name(), "die");
  if (profile_.tier == KindTier::Boss) {
    MarkDead();
    FallDown();
    PayExperience();
    DropPickUps();
    if (engine::GameObject* root = Root()) engine::Engine::Current().Destroy(root);
    return;
  }
  MarkDead();
  // Asked once and kept, so the spoken line and the branch at the end agree even if the rewards
  // paid in between change the player's points.
  const bool offered = CanOffer();
  if (offered) {
    engine::ShowIfAlive(reviveBtn, true);
    Say("enemy.raise.offer"_text);
  } else {
    Say("enemy.raise.no_troops"_text);
  }
  FallDown();
  PayExperience();
  DropPickUps();
  LeaveRoom();
  if (!offered) {
    // The delay matches the 2 s that Say leaves the bubble up.
    if (engine::GameObject* root = Root()) engine::Engine::Current().Destroy(root, 2);
  } else if (PlayerData::Instance().isAuto) {
    // Works only because MarkDead has already run: Revive returns at once for an enemy that is not
    // dead.
    Revive();
  }
}

template <class Fsm>
void EnemyKind<Fsm>::BeginRaise() {
  PlayerMovement& hero = PlayerMovement::Instance();
  const engine::Vec3 here = this->transform().position();
  engine::Vec3 look = here;
  // Taking the hero's own height keeps him upright; he turns towards the body without tilting up
  // or down.
  look.y = hero.transform().position().y;
  hero.transform().LookAt(look);
  HeroSay("enemy.raise.rise"_text);
  if (engine::Animator* heroAnim = hero.Anim.get()) heroAnim->SetBool("RevCast", true);
  // From here a second Revive is refused, whether from the button or from auto mode.
  revive = true;
  if (engine::Animator* anim = this->Anim.get()) anim->SetTrigger(this->reviveHash);
  if (engine::GameObject* root = Root()) {
    if (engine::GameObject* effect = EnemyTemplate::RaiseEffect(*root)) {
      effect->transform.SetPosition(here);
      effect->SetActive(true);
    }
  }
  // The speech bubble is a child of this canvas, so the offer line goes with it.
  engine::ShowIfAlive(enemyCanvasGo, false);
  this->Invoke("Revive2", 1);
}

template <class Fsm>
void EnemyKind<Fsm>::Revive() {
  // Needs a dead body with no raise begun, so points cannot be taken twice.
  if (!this->dead || revive) return;
  PlayerMovement& hero = PlayerMovement::Instance();
  hero.dontMove = true;
  if (engine::NavAgent* agent = hero.agent.get()) agent->SetEnabled(false);
  PlayerData& player = PlayerData::Instance();
  const float cost = RaiseCost();
  // Checked again with the full cost, since the offer left out the grade and the points may have
  // changed since.
  if (player.currentControl < cost) {
    HeroSay("enemy.raise.lack_command"_text);
    hero.dontMove = false;
    if (engine::GameObject* root = Root()) engine::Engine::Current().Destroy(root);
    return;
  }
  player.currentControl -= cost;
  if (engine::GameObject* root = Root()) {
    // Stores on the twin the exact amount taken, after discount and grade.
    if (engine::GameObject* twin = EnemyTemplate::Twin(*root)) EnemyTemplate::RecordCharge(*twin, cost);
  }
  PlaySlot("raise");
  BeginRaise();
}

// Swaps the body for its twin at the same spot and gives the hero back his agent and movement. The
// root is kept, because the twin is reached through it.
template <class Fsm>
void EnemyKind<Fsm>::Revive2() {
  PlayerMovement& hero = PlayerMovement::Instance();
  hero.moving = false;
  if (engine::NavAgent* agent = hero.agent.get()) agent->SetEnabled(true);
  const engine::Vec3 here = this->transform().position();
  engine::GameObject* root = Root();
  this->gameObject().SetActive(false);
  if (engine::Animator* heroAnim = hero.Anim.get()) heroAnim->SetBool("RevCast", false);
  if (root != nullptr) {
    if (engine::GameObject* twin = EnemyTemplate::Twin(*root)) {
      twin->transform.SetPosition(here);
      twin->SetActive(true);
    }
    // The raise effect plays once, for the raise's second.
    if (engine::GameObject* effect = EnemyTemplate::RaiseEffect(*root)) effect->SetActive(false);
  }
  engine::ShowIfAlive(reviveBtn, false);
  hero.dontMove = false;
}

// Remaps the authored references only; Dialogue, playerCanvas and hpBar are looked up by Start and
// UpdateExc. A new authored reference needs its own line here.
template <class Fsm>
void EnemyKind<Fsm>::OnCopied(const engine::CopyMap& map) {
  Fsm::OnCopied(map);
  map.Remap(enemyCanvasGo);
  map.Remap(meleeAtkArea);
  map.Remap(reviveBtn);
  map.Remap(atkBtn);
}

// The template bodies live in this source file and the header declares these two extern, so
// another state machine needs a line in both places.
template class EnemyKind<EnemyMeleeFSM>;
template class EnemyKind<MageFSM>;

}  // namespace game
