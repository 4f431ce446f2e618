#pragma once
// The state machine of the melee kinds. Without a target the unit follows
// the hero; with one it walks to the target, stops near it, waits and dashes
// into it. Its hitbox (a child tagged "PlayerMeelee" carrying MeleeDmg)
// strikes whatever enemy it touches and is re-armed one cooldown after each
// strike. A unit 12 or more behind the hero is placed next to him.
//
// One state loop runs per unit: the enabling starts it, "startFSM" only
// starts it when none runs.
#include "army/units/RevivedBase.h"
#include "platform/runtime/math.h"

namespace game {

class MeleeDmg;

class RevivedFSM : public RevivedBase {
 public:
  static void Methods(engine::MethodTable& t);

  float attackWait = 1;  // an attack, and the pause before a dash
  bool boss = false;     // a captain that never dashes
  engine::Vec3 pos{0, 0, -0.3f};  // the dash's dust, from the unit
  engine::Vec3 pos2{0, 0, 2};     // where a lagging unit is placed, from the hero
  float dist = 0;

  // The hitbox: tagged "PlayerMeelee", carrying MeleeDmg.
  engine::Ref<engine::GameObject> meleeAtkArea;

  // ---- routines ----
  virtual engine::Routine Attack();
  virtual void InitMonster() {}
  virtual engine::Routine Idle();
  virtual void AtkEffect() {}
  engine::Routine FSM() override { return StateLoop(); }
  virtual engine::Routine Move();
  engine::Routine ResetAtkArea();

  // "MeleeOff": the enemy the hitbox touched answers; per kind.
  virtual void MeleeOff() = 0;
  // "DmgSet": the attack damage, into the hitbox.
  void DmgSet();

  float AttackDamage() const override;
  void SetAttackDamage(float value) override;
  MeleeDmg* Hitbox() const;

  void OnCopied(const engine::CopyMap& map) override;

 protected:
  using RevivedBase::RevivedBase;
  void StartStep() override;
  void SetUpDamage() override;
  void AfterEnable() override;
  void OnDeath() override;
  // `who` of the hitbox written by DmgSet; < 0 leaves it as authored.
  virtual float HitboxWho() const { return -1; }
  // Switches the hitbox off.
  void HitboxOff();
};

}  // namespace game
