#pragma once
// The ranged enemy's state machine. A chasing enemy walks at its target
// until it is in reach, then halts and shoots (the shot is the kind's Shoot);
// after a knock-down it starts again from Idle. Both families share the
// state loop and the knock-down (FsmBase).
#include "enemies/fsm/MageBase.h"

namespace game {

class MageFSM : public MageBase {
 public:
  // Stopping distance after the first shot.
  static constexpr float kShotStoppingDistance = 1.3f;

  // A 0.1 s wait the machine keeps for its kinds.
  engine::WaitSeconds Delay50{0.1f};

  MageFSM();

  virtual void InitMonster() {}
  engine::Routine Attack() override;
  // The kind's shot, fired once per attack.
  virtual void Shoot() {}
  engine::Routine Move() override;
  engine::Routine Idle() override;
  virtual void AtkEffect() {}

 protected:
  // The family start-up; a kind's Start calls it.
  void Start() override;
};

}  // namespace game
