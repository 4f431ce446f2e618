#pragma once
// The state machine of the ranged kinds. Without a target the unit follows
// the hero up to 5 away; with one it stands where it is, turns to the target
// and shoots whenever its cooldown allows. A unit 13 or more behind the hero
// is placed next to him.
//
// One state loop runs per unit: the enabling starts it, "startFSM" only
// starts it when none runs.
#include "army/units/RevivedMageBase.h"
#include "platform/runtime/math.h"

namespace game {

class RevivedMageFSM : public RevivedMageBase {
 public:
  static void Methods(engine::MethodTable& t);

  engine::Vec3 pos{0, 0, 1};  // where a lagging unit is placed, from the hero
  float dist = 0;
  float dmg = 0;  // the attack damage every shot carries

  virtual engine::Routine Attack();
  // The kind's shot; a shot spends the cooldown.
  virtual void Shoot() {}
  virtual engine::Routine Idle();
  virtual engine::Routine Move();
  virtual void AtkEffect() {}
  virtual void InitMonster() {}
  engine::Routine FSM() override { return StateLoop(); }

  float AttackDamage() const override { return dmg; }
  void SetAttackDamage(float value) override { dmg = value; }

 protected:
  using RevivedMageBase::RevivedMageBase;
  void StartStep() override;
  void SetUpDamage() override;
  // The common start of every shot: false while the cooldown runs, else the
  // cooldown starts again.
  bool SpendCooldown();
  // Sends "Damage" with `dmg` to a shot just taken from the pool.
  void Arm(engine::GameObject* shot) const;
};

}  // namespace game
