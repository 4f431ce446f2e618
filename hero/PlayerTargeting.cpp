/*
 * Runs the hero's fighting: a loop started in Start calls SetTarget every tick, which keeps the
 * room lists tidy, chooses the enemy index idxAtk, and then walks, stands or attacks. Buttons
 * enter through Attack, MeleeAtk, PowerUp, Back and the held-button routines. Those actions freeze
 * the hero through PlayerMovement and start Dont to release him again. PhysicsStep runs the
 * cooldown that a swing sets and clears isAtk at its end. Mana, level and skill values come from
 * PlayerData, and the `power` factor set by the acceleration shortens the melee cooldown.
 */
#include "hero/PlayerTargeting.h"

#include <algorithm>
#include <string>

#include "state/GameState.h"
#include "core/camera/CameraMovement.h"
#include "core/hud/EffectSet.h"
#include "core/language/Texts.h"
#include "core/pool/ObjectPooler.h"
#include "core/record/PlayerData.h"
#include "state/SaveStore.h"
#include "core/sound/SoundManager.h"
#include "hero/MeleeDmg.h"
#include "hero/PlayerMovement.h"
#include "hero/targeting/HeroBits.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/format.h"
#include "platform/runtime/random.h"
#include "platform/runtime/time.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/world/animator.h"
#include "platform/world/nav_agent.h"
#include "state/ArtifactEffects.h"

namespace game {

using hero::ShowChild;
using hero::StoredOption;

namespace {

constexpr float kTick = 0.15f;       // target loop, held buttons
constexpr float kHoldOff = 0.1f;     // Dont
constexpr float kFirstPass = 3.0f;   // targeting loop start
constexpr float kPowerLock = 0.5f;   // a new acceleration may start after this
// Base length of an acceleration in seconds; PowerUp lengthens it when skill6 is 2.
constexpr float kPowerLength = 3.0f;
// The marker's y is this fixed height, whatever the y of the spot walked to.
constexpr float kMarkerHeight = 2;

}  // namespace

PlayerTargeting& PlayerTargeting::Instance() { return engine::FindOrCreate<PlayerTargeting>(); }

// The names passed to StartRoutine and Invoke below ("autoMode", "Dont", "Attack2", "PushDo",
// "PushDo2", "Again", "PowerOff") are entries of this table, so rename an entry and its callers
// together.
void PlayerTargeting::Methods(engine::MethodTable& t) {
  t.Method("SetTarget", &PlayerTargeting::SetTarget);
  t.Method("SetDes", &PlayerTargeting::SetDes);
  t.Method("Attack", &PlayerTargeting::Attack);
  t.Method("PowerUp", &PlayerTargeting::PowerUp);
  t.Method("AutoPower", &PlayerTargeting::AutoPower);
  t.Method("Again", &PlayerTargeting::Again);
  t.Method("PowerOff", &PlayerTargeting::PowerOff);
  t.Method("MeleeAtk", &PlayerTargeting::MeleeAtk);
  t.Method("MeleeOff", &PlayerTargeting::MeleeOff);
  t.Method("Back", &PlayerTargeting::Back);
  t.Method("Push", &PlayerTargeting::Push);
  t.Method("Pull", &PlayerTargeting::Pull);
  t.Method("Push2", &PlayerTargeting::Push2);
  t.Method("Pull2", &PlayerTargeting::Pull2);
  t.Method("AutoMove", &PlayerTargeting::AutoMove);
  t.Method("OptionMoveOn", &PlayerTargeting::OptionMoveOn);
  t.Method("OptionMoveOff", &PlayerTargeting::OptionMoveOff);
  t.Method("Auto2", &PlayerTargeting::Auto2);
  t.Method("elementReset", &PlayerTargeting::elementReset);
  t.Method("InfoGo", &PlayerTargeting::InfoGo);
  t.Method("AtkFinish", &PlayerTargeting::AtkFinish);
  t.Method("AutoStart", &PlayerTargeting::AutoStart);
  t.Method("startFSM", &PlayerTargeting::startFSM);
  t.Routine("autoMode", &PlayerTargeting::autoMode);
  t.Routine("Dont", &PlayerTargeting::Dont);
  t.Routine("PushDo", &PlayerTargeting::PushDo);
  t.Routine("PushDo2", &PlayerTargeting::PushDo2);
  t.Routine("Attack2", &PlayerTargeting::Attack2);
}

// Fills the cached reference on first use, so the operations also work when they are called before
// Start.
PlayerData& PlayerTargeting::Data() {
  if (!playerData) playerData = &PlayerData::Instance();
  return *playerData;
}

PlayerMovement& PlayerTargeting::Movement() {
  if (!playerMovement) playerMovement = &PlayerMovement::Instance();
  return *playerMovement;
}

void PlayerTargeting::Shake(float time, float intensity) {
  if (!cameraMovement) cameraMovement = &CameraMovement::Instance();
  cameraMovement->OnShakeCamera(time, intensity);
}

void PlayerTargeting::Click() {
  if (!soundManager) soundManager = &SoundManager::instance();
  soundManager->SFXPlay("click", soundManager->error);
}

void PlayerTargeting::ShortOfMana() {
  Movement().Say(Movement().Tr("hero.short_of_mana"_text));
  PlaySlot("noMana");
}

void PlayerTargeting::Start() {
  playerData = &PlayerData::Instance();
  playerMovement = &PlayerMovement::Instance();
  soundManager = &SoundManager::instance();
  cameraMovement = &CameraMovement::Instance();
  if (engine::GameObject* melee = Melee.get()) {
    // The component is fetched once here, and the hitbox then stays hidden until Swing shows it.
    meleeDmg = melee->GetComponent<MeleeDmg>();
    melee->SetActive(false);
  }
  attackHash = engine::Animator::StringToHash("Attack");
  playerCastHash = engine::Animator::StringToHash("playerCast");
  idleHash = engine::Animator::StringToHash("Idle");
  walkHash = engine::Animator::StringToHash("Walk");
  // The record asks for the spirit digits again after every (un)equip.
  engine::Ref<PlayerTargeting> self = this;
  // The lambda holds a Ref instead of a bare `this` and tests it at each call, so a record that
  // outlives this component does nothing.
  playerData->elementReset = [self] {
    if (PlayerTargeting* t = self.get()) t->elementReset();
  };
  StartRoutine(engine::Name("autoMode"));
}

// ---- registry ----

engine::GameObject* PlayerTargeting::MonsterAt(int index) const {
  if (index < 0 || index >= static_cast<int>(MonsterList.size())) return nullptr;
  return MonsterList[static_cast<size_t>(index)].get();
}

// The body is child 1 of the enemy root, hence the test for at least two children. Callers must
// expect nullptr, as an entry can be destroyed while it is still listed.
engine::GameObject* PlayerTargeting::BodyOf(int index) const {
  engine::GameObject* root = MonsterAt(index);
  if (root == nullptr || root->transform.childCount() < 2) return nullptr;
  return &root->transform.GetChild(1)->gameObject();
}

// Returns a separate list of plain pointers, so a caller can move the units without walking the
// registry itself. The pointers own nothing and are meant for immediate use, not for keeping
// across frames.
std::vector<engine::GameObject*> PlayerTargeting::Allies() const {
  std::vector<engine::GameObject*> out;
  for (const engine::Ref<engine::GameObject>& entry : PlayerListInRoom) {
    engine::GameObject* o = entry.get();
    if (o != nullptr && o != &gameObject()) out.push_back(o);
  }
  return out;
}

namespace {
// Erases one match and does nothing when there is none. A unit listed twice therefore needs two
// calls. Later entries move down by one, so an index held into the list, such as idxAtk, no longer
// fits after a removal before it.
void RemoveFirst(std::vector<engine::Ref<engine::GameObject>>& list, const engine::GameObject* object) {
  auto it = std::find_if(list.begin(), list.end(), [object](const auto& e) { return e.get() == object; });
  if (it != list.end()) list.erase(it);
}

// Takes out the first destroyed entry; true when there was one.
bool PruneOne(std::vector<engine::Ref<engine::GameObject>>& list) {
  auto it = std::find_if(list.begin(), list.end(), [](const auto& e) { return e.get() == nullptr; });
  if (it == list.end()) return false;
  list.erase(it);
  return true;
}
}  // namespace

void PlayerTargeting::RemoveMonster(const engine::GameObject* object) { RemoveFirst(MonsterList, object); }

void PlayerTargeting::RemovePlayer(const engine::GameObject* object) { RemoveFirst(PlayerListInRoom, object); }

// Being const, it reads the cached reference instead of calling Movement(). A missing movement
// component or agent counts as off, so the attack at the end of SetTarget is not held back by it.
bool PlayerTargeting::AgentOff() const {
  const PlayerMovement* movement = playerMovement.get();
  const engine::NavAgent* agent = movement != nullptr ? movement->agent.get() : nullptr;
  return agent == nullptr || !agent->enabled();
}

// ---- the target pass ----

void PlayerTargeting::SetTarget() {
  PlayerMovement& movement = Movement();
  // A walk the player tapped goes first: until it ends, no target is chosen and no auto attack
  // starts from here.
  if (movement.moving) return;
  const int n = static_cast<int>(MonsterList.size());
  if (n == 0) {
    if (isTown && autoMove) {
      // An unset function and a null result both mean that the hero stays where he is.
      if (engine::GameObject* spot = wayOnSpot ? wayOnSpot() : nullptr) {
        const engine::Vec3 p = spot->transform.position();
        // The marker goes one unit towards negative z: a spot at (10, 0, 20) gives a marker at
        // (10, 2, 19). Passing false leaves `moving` clear, so later passes go on running and can
        // re-aim the walk.
        movement.WalkTo(p, {p.x, kMarkerHeight, p.z - 1}, false);
      }
    }
  } else if (n == 1) {
    // One enemy is taken without a distance test; a destroyed one is pruned.
    if (PruneOne(MonsterList)) {
      idxAtk = -1;
      return;
    }
    idxAtk = 0;
    if (!isAuto2) return;
  } else {
    int prev = idxAtk;
    // A stale index (the list shrank) holds on to nothing.
    if (MonsterAt(prev) == nullptr) prev = -1;
    // The target of the last pass is remembered before idxAtk is cleared, because the search below
    // prefers it to a nearer enemy.
    prevTargetIndex = prev;
    closeDistIndex = 0;
    idxAtk = -1;
    // At most one entry goes per pass, as the second call is skipped when the first one removes
    // something. The pass must end here: `n` and the indices were taken before the removal. The
    // next pass starts with no target.
    if (PruneOne(PlayerListInRoom) || PruneOne(MonsterList)) return;
    const engine::Vec3 here = transform().position();
    for (int i = 0; i < n; ++i) {
      const engine::GameObject* body = BodyOf(i);
      if (body == nullptr) continue;
      const float d = engine::Vec3::Distance(here, body->transform.position());
      // With a valid `prev`, a single body within 100 units is enough to keep the old target, even
      // when another is nearer. With `prev` at -1 this leaves idxAtk at -1, and the nearest entry
      // is taken after the loop.
      if (d <= TargetDist) {
        TargetDist = d;
        idxAtk = prev;
      }
      if (d <= closetDist) {
        closetDist = d;
        closeDistIndex = i;
      }
    }
    // A newly chosen target is neither walked to nor tested for reach in this branch; that happens
    // on the next pass, when it has become `prev`.
    if (idxAtk == -1) {
      // When no body lies within 100 units, closeDistIndex is still 0 and entry 0 is taken.
      idxAtk = closeDistIndex;
    } else if (closetDist > kAttackReach) {
      if (isTown && autoMove) {
        if (const engine::GameObject* body = BodyOf(idxAtk)) {
          const engine::Vec3 p = body->transform.position();
          movement.WalkTo(p, {p.x, kMarkerHeight, p.z - 1}, false);
        }
      }
      // Clearing the index keeps the auto attack at the end of this pass from firing at an enemy
      // out of reach, and makes the next pass choose again.
      idxAtk = -1;
    } else if (!isAtk) {
      // The agent is switched off before the attack so that he stops walking and shoots from a
      // standstill.
      if (engine::NavAgent* agent = movement.agent.get()) agent->SetEnabled(false);
      movement.Stand();
      if (isAuto2) Attack();
    }
    // Both bounds are members that the loop narrows, so they must go back to 100 or the next pass
    // would compare against old distances. The early returns above come before they change.
    closetDist = kFar;
    TargetDist = kFar;
  }
  // This is the place where a lone enemy is attacked by auto battle, since its branch only sets
  // the index. A hero whose agent is still on is walking and does not attack.
  if (isAuto2 && idxAtk != -1 && AgentOff()) Attack();
}

void PlayerTargeting::SetDes() { SetTarget(); }

// Looks for a target first when there is none. SetTarget can call back into Attack, but only with
// idxAtk set, so the two do not call each other endlessly. Outside a fight area no shot starts,
// yet Dont still runs to undo the freeze.
void PlayerTargeting::Attack() {
  if (idxAtk == -1) SetTarget();
  Movement().Freeze();
  if (isTown) StartRoutine(engine::Name("Attack2"));
  StartRoutine(engine::Name("Dont"));
}

// Lifts the input freeze 0.1 s after an action. Each method here that calls Freeze also starts
// this routine on the same path; a new one must do so too, or taps would stay blocked.
engine::Routine PlayerTargeting::Dont() {
  co_await engine::WaitSeconds(kHoldOff);
  Movement().dontMove = false;
}

engine::Routine PlayerTargeting::autoMode() {
  co_await engine::WaitSeconds(kFirstPass);
  PlayerData& data = Data();
  PlayerMovement& movement = Movement();
  // The stored option counts as on when it was never saved, whereas the automatic acceleration
  // below defaults to off.
  autoMove = StoredOption("optionMove", 1) == 1;
  engine::ShowIfAlive(autoAlarm3, autoMove);
  if (engine::Text* t = check.get()) {
    t->SetText(std::string(movement.Tr(autoMove ? "hero.auto_move.on"_text : "hero.auto_move.off"_text)));
  }
  // Setting the flag starts no acceleration by itself; PowerOff reads it when a running one ends.
  autoPower = StoredOption("autoPower", 0) == 1;
  engine::ShowIfAlive(autoAlarm4, autoPower);
  // Auto battle starts switched on for a player whose record has it unlocked.
  isAuto2 = data.auto_ == 1;
  engine::ShowIfAlive(autoAlarm2, isAuto2);
  while (true) {
    SetTarget();
    co_await engine::WaitSeconds(kTick);
  }
}

void PlayerTargeting::AutoStart() { StartRoutine(engine::Name("autoMode")); }

void PlayerTargeting::PhysicsStep() {
  // The timer runs until it is just below zero and then rests there, which ends the slider
  // updates.
  if (atkTime >= 0) {
    atkTime -= engine::Time::fixedDeltaTime();
    // The share of the cooldown still to run, 1 right after a swing. The test avoids dividing by
    // zero before the first swing, when atkCool is still 0.
    const float left = atkCool > 0 ? atkTime / atkCool : 0;
    if (engine::Slider* s = Cool.get()) s->SetValue(left);
    if (engine::Slider* s = coolMelee.get()) s->SetValue(left);
  }
  // This repeats on each step while the timer rests below zero, so whoever sets isAtk must also
  // set atkTime, or the flag is lost at the next step.
  if (atkTime < 0) isAtk = false;
}

// ---- time acceleration ----

void PlayerTargeting::PowerUp() {
  PlayerMovement& movement = Movement();
  movement.Freeze();
  movement.moving = false;
  // powerActive blocks a second start for 0.5 s only. After that the player may pay again and
  // begin a fresh acceleration while the first still runs.
  if (isTown && !powerActive) {
    PlayerData& data = Data();
    if (data.PlayerLv <= 4) {
      movement.Say(movement.Tr("hero.acceleration_too_early"_text));
    } else if (data.currentBullet < 0.2f * data.bullet) {
      ShortOfMana();
    } else {
      // Drops the pending PowerOff of an earlier acceleration, which would otherwise end the new
      // one too soon. It must come before the two Invoke calls below.
      CancelInvoke();
      powerActive = true;
      Invoke(engine::Name("Again"), kPowerLock);
      if (!soundManager) soundManager = &SoundManager::instance();
      soundManager->SFXPlay("powerClip", powerClip);
      Shake(0.2f, 0.2f);
      // Costs a fifth of full mana, not of what is left: with `bullet` at 100 it takes 20, and the
      // test above refuses below 20.
      data.currentBullet -= 0.2f * data.bullet;
      if (engine::Animator* anim = movement.Anim.get()) anim->SetSpeed(2);
      // The skill raises the doubled rate by a tenth per level: level6 at 5 gives (0.5 + 1) * 2 =
      // 3. The walking factor on the next line works the same way from skill5.
      power = data.skill6 == 3 ? (data.level6 * 0.1f + 1) * 2 : 2;
      movement.isPower = data.skill5 == 3 ? (data.level5 * 0.1f + 1) * 2 : 2;
      ShowChild(effects, 0, true);
      // With skill6 at 2 and level6 at 3 the length is 1.3 * 3 = 3.9 s. The same skill slot gives
      // either more rate or more time, never both.
      const float length = data.skill6 == 2 ? (data.level6 * 0.1f + 1) * kPowerLength : kPowerLength;
      Invoke(engine::Name("PowerOff"), length);
      if (engine::NavAgent* agent = movement.agent.get()) agent->speed = data.movespeed * movement.isPower;
    }
  }
  StartRoutine(engine::Name("Dont"));
}

void PlayerTargeting::Again() { powerActive = false; }

void PlayerTargeting::PowerOff() {
  PlayerMovement& movement = Movement();
  powerActive = false;
  if (engine::Animator* anim = movement.Anim.get()) anim->SetSpeed(1);
  power = 1;
  movement.isPower = 1;
  if (engine::NavAgent* agent = movement.agent.get()) agent->speed = Data().movespeed;
  ShowChild(effects, 0, false);
  // Comes last, after the factors are back at 1 and powerActive is clear, so that PowerUp is not
  // refused. The chain goes on as long as PowerUp accepts, because only an accepted start
  // schedules the next PowerOff.
  if (autoPower) PowerUp();
}

void PlayerTargeting::AutoPower() {
  PlayerData& data = Data();
  PlayerMovement& movement = Movement();
  if (data.PlayerLv < 5) {
    EffectSet::Instance().TextSet(movement.Tr("hero.auto_power_locked"_text));
    return;
  }
  // Switching off does not cut a running acceleration short; it runs to its PowerOff and is then
  // not renewed.
  autoPower = !autoPower;
  engine::ShowIfAlive(autoAlarm4, autoPower);
  if (autoPower) {
    PowerUp();
    SaveStore::SetString("autoPower", "1");
  } else {
    SaveStore::SetString("autoPower", "0");
  }
  SaveStore::Flush();
  Click();
}

// ---- the melee swing ----

void PlayerTargeting::Swing() {
  PlayerData& data = Data();
  engine::ShowIfAlive(Melee, true);
  if (MeleeDmg* m = meleeDmg.get()) {
    m->dmg = data.dmg;
    m->who = MeleeDmg::kHero;
  }
  // Attack speed shortens the cooldown and the acceleration divides it: attackspeed 1 gives 0.5 s
  // at power 1 and 0.25 s at power 2.
  atkCool = (2 - data.attackspeed) / (2 * power);
  ObjectPooler::SpawnFromPool("MeleeClip", transform().position(), transform().rotation());
  if (engine::Animator* anim = Movement().Anim.get()) anim->SetBool(attackHash, true);
  atkTime = atkCool;
}

void PlayerTargeting::MeleeAtk() {
  Movement().Freeze();
  if (isTown && !isAtk) {
    // Set before the swing so that a held button, which calls this every 0.15 s, cannot swing
    // again until PhysicsStep has run the cooldown down.
    isAtk = true;
    Swing();
    Shake(0.05f, 0.1f);
    // Double strike: the hitbox may strike once more. Rolled only for a
    // swing that happened.
    const int r = engine::Random::Range(0, 1000);
    // Each artifact level adds 5 in 1000, or half a percent: at 4 levels, rolls 0 to 19 succeed.
    if (r < 5 * ArtifactLevels(ArtifactEffect::kDoubleStrike)) Swing();
  }
  StartRoutine(engine::Name("Dont"));
}

// Ends only the visible swing and its hitbox. The cooldown and isAtk are left to PhysicsStep.
void PlayerTargeting::MeleeOff() {
  if (engine::Animator* anim = Movement().Anim.get()) anim->SetBool(attackHash, false);
  engine::ShowIfAlive(Melee, false);
}

// ---- the rally ----

void PlayerTargeting::Back() {
  PlayerMovement& movement = Movement();
  movement.Freeze();
  movement.moving = false;
  if (isTown) {
    PlayerData& data = Data();
    // The rally needs and takes a tenth of full mana, for instance 10 when `bullet` is 100.
    if (data.currentBullet >= 0.1f * data.bullet) {
      Shake(0.2f, 0.2f);
      ObjectPooler::SpawnFromPool("ComeBack", transform().position() + engine::Vec3{0, 1, 0});
      data.currentBullet -= 0.1f * data.bullet;
      const engine::GameObject* canvas = playerCanvas.get();
      const engine::Vec3 to = canvas != nullptr ? canvas->transform.position() : transform().position();
      // The hero is told by identity, not by his place in the list.
      for (engine::GameObject* ally : Allies()) {
        ally->transform.SetPosition(to);
        // An ally with an active agent is warped as well, so that the agent's own position agrees
        // with the moved transform.
        if (engine::NavAgent* agent = ally->GetComponent<engine::NavAgent>(); agent && agent->isActiveAndEnabled())
          agent->Warp(to);
      }
      // Forgets the old target, so the next pass with several enemies takes the nearest one.
      idxAtk = -1;
    } else {
      ShortOfMana();
    }
  }
  StartRoutine(engine::Name("Dont"));
}

// ---- held buttons ----

void PlayerTargeting::Push() {
  // The flag also tells PushDo to keep looping, so a repeated press while it is held must not
  // start a second loop.
  if (push) return;
  push = true;
  if (engine::NavAgent* agent = Movement().agent.get()) agent->speed = 0;
  StartRoutine(engine::Name("PushDo"));
}

// Attacks at once and then every 0.15 s. Pull only clears the flag, so the loop ends and the speed
// returns at the next tick, up to 0.15 s after release.
engine::Routine PlayerTargeting::PushDo() {
  while (push) {
    Attack();
    co_await engine::WaitSeconds(kTick);
  }
  if (engine::NavAgent* agent = Movement().agent.get()) agent->speed = Data().movespeed;
}

void PlayerTargeting::Pull() { push = false; }

void PlayerTargeting::Push2() {
  if (push2) return;
  push2 = true;
  if (engine::NavAgent* agent = Movement().agent.get()) agent->speed = 0;
  StartRoutine(engine::Name("PushDo2"));
}

engine::Routine PlayerTargeting::PushDo2() {
  while (push2) {
    MeleeAtk();
    co_await engine::WaitSeconds(kTick);
  }
  if (engine::NavAgent* agent = Movement().agent.get()) agent->speed = Data().movespeed;
}

void PlayerTargeting::Pull2() { push2 = false; }

// ---- options ----

void PlayerTargeting::AutoMove() {
  autoMove = !autoMove;
  engine::ShowIfAlive(autoAlarm3, autoMove);
  // Switching off also stops a walk already under way, which would otherwise run on to its end.
  // The change is not saved; the stored option is written by SetMoveOption.
  if (!autoMove) {
    PlayerMovement& movement = Movement();
    if (engine::NavAgent* agent = movement.agent.get()) agent->SetEnabled(false);
    movement.Stand();
  }
  Click();
}

// Saves the choice and changes the label but leaves autoMove alone; autoMode reads the stored
// value when it next starts.
void PlayerTargeting::SetMoveOption(bool on) {
  engine::ShowIfAlive(eff, false);
  engine::ShowIfAlive(eff, true);
  SaveStore::SetString("optionMove", on ? "1" : "0");
  SaveStore::Flush();
  PlayerMovement& movement = Movement();
  if (engine::Text* t = check.get()) {
    t->SetText(std::string(movement.Tr(on ? "hero.auto_move_option.on"_text : "hero.auto_move_option.off"_text)));
  }
}

void PlayerTargeting::OptionMoveOn() { SetMoveOption(true); }

void PlayerTargeting::OptionMoveOff() { SetMoveOption(false); }

void PlayerTargeting::Auto2() {
  PlayerMovement& movement = Movement();
  if (Data().auto_ != 1) {
    EffectSet::Instance().TextSet(movement.Tr("hero.auto_battle_locked"_text));
    return;
  }
  movement.Freeze();
  isAuto2 = !isAuto2;
  engine::ShowIfAlive(autoAlarm2, isAuto2);
  Click();
  StartRoutine(engine::Name("Dont"));
}

// ---- spirits and the information page ----

void PlayerTargeting::elementReset() {
  const PlayerData& data = Data();
  const int kinds = data.skill7;
  const int levels = static_cast<int>(data.level7);
  element1 = kinds % 10;
  element2 = (kinds % 100) / 10;
  element3 = (kinds % 1000) / 100;
  element4 = kinds / 1000;
  level1 = static_cast<float>(levels % 10);
  level2 = static_cast<float>((levels % 100) / 10);
  level3 = static_cast<float>((levels % 1000) / 100);
  level4 = static_cast<float>(levels / 1000);
}

// Builds one line from the skill's own chance, its name and the spirit chance. Reads playerData
// directly, so the caller must have filled it.
std::string PlayerTargeting::ChanceText() const {
  const PlayerData& data = *playerData;
  const int s = data.skill;
  const float L = data.level;
  // The spirit chance is 20 percent plus 0.2 per artifact level, so 5 levels show 21.
  const float B = static_cast<float>(ArtifactLevels(ArtifactEffect::kSpiritProc)) * 0.2f + 20;
  const std::string tail = engine::Format::N1(B) + "%";
  auto skillChance = [](ArtifactEffect e) { return static_cast<float>(ArtifactLevels(e)) * 0.5f; };
  float A = 0;
  const TextPair* name = nullptr;
  switch (s) {
    case 0:
    case 6: return "hero.chance.none"_text.In(data.language) + tail;
    // Skills 1 to 4 start at 30 percent and gain 0.5 per artifact level: 4 levels give 32.
    case 1: A = skillChance(ArtifactEffect::kSkillOption1) + 30, name = &"hero.chance.multishot"_text; break;
    case 2: A = skillChance(ArtifactEffect::kSkillOption2) + 30, name = &"hero.chance.bone_spear"_text; break;
    case 3: A = skillChance(ArtifactEffect::kSkillOption3) + 30, name = &"hero.chance.bone_spirit"_text; break;
    case 4: A = skillChance(ArtifactEffect::kSkillOption4) + 30, name = &"hero.chance.rapid_shot"_text; break;
    // Here the skill's own level counts ten percent each: level 3 with 4 artifact levels gives 30
    // + 2 = 32.
    case 5: A = L * 10 + skillChance(ArtifactEffect::kStun), name = &"hero.chance.stun"_text; break;
    case 7: A = L * 10 + skillChance(ArtifactEffect::kStun), name = &"hero.chance.mythic"_text; break;
    default: return {};
  }
  return engine::Format::N1(A) + name->In(data.language) + tail;
}

void PlayerTargeting::InfoGo(int page) {
  // The page opens only outside fight areas.
  if (isTown) return;
  Movement().Freeze();
  // All five pages are hidden first, so the page shown before does not stay visible under the new
  // one.
  for (int i = 0; i <= 4; ++i) ShowChild(info, i, false);
  engine::ShowIfAlive(info, true);
  // Over every HUD button: its close button sits where the rune button
  // does, and took the tap meant for it.
  if (engine::GameObject* panel = info.get()) panel->transform.SetAsLastSibling();
  ShowChild(info, page, true);
  if (page == 4) {
    // Called for its side effect: it fills playerData, which ChanceText reads without a test.
    Data();
    std::string text = ChanceText();
    // An unknown skill gives an empty text, and the line then keeps what it showed before.
    if (engine::Text* t = chance.get(); t != nullptr && !text.empty()) t->SetText(std::move(text));
  }
  StartRoutine(engine::Name("Dont"));
}

}  // namespace game
