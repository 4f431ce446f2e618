#pragma once
// The melee enemy's state machine. A chasing enemy walks at its target;
// close to it, it stops, winds up and dashes; in reach with its cooldown run
// out it strikes (the blow itself is the kind's hitbox). Both families share
// the state loop and the knock-down (FsmBase).
#include "enemies/fsm/EnemyBase.h"

namespace game {

class PlayerData;

class EnemyMeleeFSM : public EnemyBase {
 public:
  // The dash's push.
  static constexpr float kDashSpeed = 30;
  // Walking speed of the family before the kind changes it.
  static constexpr float kStartSpeedFactor = 0.4f;

  // A boss never dashes.
  bool boss = false;
  // Offset of the dash's dust from the enemy.
  engine::Vec3 pos{0, 0, -0.3f};
  // The post-attack wait: attackCoolTime at start, longer under the hero's
  // fourth-slot slowdown; fixed from then on.
  engine::WaitSeconds Delay5{0.0f};
  engine::Ref<PlayerData> playerData;

  virtual void AtkEffect() {}
  virtual void InitMonster() {}
  engine::Routine Attack() override;
  engine::Routine Idle() override;
  engine::Routine Move() override;

  // The post-attack wait for these stats: attackCoolTime x (1 + 0.05 x
  // level4) when skill4 is 2.
  static float PostAttackWait(float attackCoolTime, int skill4, float level4);

 protected:
  // The family start-up; a kind's Start calls it.
  void Start() override;
};

}  // namespace game
