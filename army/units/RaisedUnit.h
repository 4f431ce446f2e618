#pragma once
// What every raised unit shares, melee or ranged: the kind and its command
// value, the stat recipe of the first enabling and the delayed bonus step,
// the damage it takes, the sanctuary heal, the life routine that ticks its
// cooldown and finds its death, and the return of its command at death.
//
// A unit is child 0 of a group object of its own under the holder of units;
// rooms register it by its tag "Summon". The kinds differ in a few numbers
// (`UnitTraits`) and in their state machines (RevivedFSM, RevivedMageFSM).
#include <cstdint>

#include "enemies/FSMState.h"
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/ref.h"
#include "platform/runtime/routine.h"

namespace engine {
class Animator;
class Collider;
class NavAgent;
class RigidBody;
}  // namespace engine

namespace game {

class PlayerTargeting;
class PlayerData;

// How a kind differs from the others in the shared model.
struct UnitTraits {
  float captainFactor = 30;  // command multiplier of a captain (role 4)
  float firstWait = 0;       // the life routine's first wait; death is not looked for before it
  float tick = 0.6f;         // the life routine's tick
  float bonusWait = 0.6f;    // wait of the delayed bonus step
  float deathDelay = 2;      // from death to removal
  float push = 0;            // push of an enemy melee hit (0: none)
  bool stopAgentAtDeath = false;
  bool cooldownAllGrades = true;  // cooldown artifacts of grades 1, 4 and 5, else grade 1 only
};

class RaisedUnit : public engine::Component {
 public:
  static void Methods(engine::MethodTable& t);

  // ---- template values ----
  int mon = 0;  // kind index 0..44; zone mon / 5, role mon % 5 (4: captain)
  float maxHp = 100;
  float currentHp = 100;  // raised by the recipe; may stand above maxHp
  float damage = 10;
  float attackCoolTime = 1;
  float moveSpeed = 5;

  // ---- stats ----
  float reqCon = 0;  // command value, recomputed at every enabling
  float monsterRealizeRange = 10;
  float attackRange = 10;
  float attackCoolTimeCacl = 3;
  bool canAtk = true;
  float distance = 0;
  int setFin = 0;  // 1 once the recipe has been applied
  // The command points charged for this unit (< 0 until known); exactly this
  // is given back at its death.
  float chargedControl = -1;
  // The agent speed with the speed bonus; a dash comes back to it.
  float bonusedSpeed = 0;
  // The re-arm wait of a melee hitbox: the cooldown fixed at the first enabling.
  float rearmWait = 1;
  bool dead = false;

  // ---- references ----
  engine::Ref<engine::GameObject> Player;
  engine::Ref<engine::NavAgent> nvAgent;
  engine::Ref<engine::Animator> Anim;
  engine::Ref<engine::RigidBody> rb;
  engine::Ref<engine::GameObject> parentRoom;
  uint32_t layerMaskEnemy = 0;
  engine::Ref<PlayerTargeting> playerTargeting;

  // ---- the state machine ----
  engine::Ref<PlayerData> playerData;
  FSMState currentState = FSMState::Move;
  float startWait = 1;  // the loop's first wait; also before a teleport (and a melee dash)
  int deathHash = 0, reviveHash = 0, idleHash = 0, attackHash = 0, walkHash = 0;

  // The state loop: after the start wait, forever the routine named after
  // the current state, each started when the last has ended.
  virtual engine::Routine FSM() = 0;

  const UnitTraits& traits() const { return traits_; }

  // ---- messages ----
  // "DMG": a hit by an enemy shot, with no evasion roll.
  void DMG(float amount);
  // "hpRecover": the sanctuary's heal; never lowers a unit above its maximum.
  void hpRecover();
  // "startFSM": makes sure the state loop runs; a unit runs one loop at most.
  void startFSM();
  // "achieveSet": starts the delayed bonus step `set`.
  void achieveSet();

  // ---- routines ----
  engine::Routine UpdateExc(int ignored);
  engine::Routine set(int kind);

  // The attack damage the unit deals (the hitbox's or the shot's).
  virtual float AttackDamage() const = 0;
  virtual void SetAttackDamage(float value) = 0;

  void OnEnable() override;
  void OnTriggerEnter(engine::Collider& other) override;

  // The hero, if one is tagged "Player".
  engine::GameObject* Hero();
  // The hero's targeting, cached.
  PlayerTargeting& Targeting();
  // Turns towards the current target's body (flat); false when it cannot be read.
  bool FaceTarget();
  // Puts the unit at `position` with its agent switched off and on again.
  void PlaceAt(engine::Vec3 position);

 protected:
  explicit RaisedUnit(UnitTraits traits) : traits_(traits) {}
  RaisedUnit(const RaisedUnit&) = default;

  // The state machine's start step (caches, the loop).
  virtual void StartStep() = 0;
  // Starts the state loop when none runs.
  void StartLoop();
  // The body of every kind's FSM.
  engine::Routine StateLoop();
  // A unit left behind: its agent off, the start wait, then placed at the
  // hero's position + `offset` with its agent on again.
  engine::Routine PlaceBesideHero(engine::Vec3 offset);
  // The cooldown reduction and the attack damage differ between the families.
  virtual void SetUpReach() {}
  virtual void SetUpDamage() = 0;
  // After the recipe, at every enabling.
  virtual void AfterEnable() {}
  // One tick of the life routine (reach test, cooldown).
  virtual void Tick() = 0;
  // The first wait of the life routine is about to run.
  virtual void OnFirstWait() {}
  // At death, before the animation.
  virtual void OnDeath() {}

  // The factor on `damage` of the attack damage: summon stat `statIndex`,
  // the damage artifacts, rune 1 while it runs, spirit slot 7 code 5.
  float DamageFactor(int statIndex) const;
  // The links and animation ids the start step caches.
  void CacheLinks();

 private:
  void ApplyRecipe();
  engine::Routine Die();

  UnitTraits traits_;
  engine::RoutineHandle loop_;
};

}  // namespace game
