#pragma once
// The forest enemy's state machine: it walks at the tree, lunges at it when
// close, and strikes it when in reach with its cooldown run out. The state
// loop and the stun's knock-down are the family's (FsmBase).
#include "spirits/forest/ForestBase.h"

namespace game {

class PlayerData;

class ForestMeleeFSM : public ForestBase {
 public:
  static constexpr float kLungeSpeed = 30;

  engine::Vec3 pos{0, 0, -0.3f};
  // The cooldown wait after a lunge's wind-up and after a blow.
  engine::WaitSeconds Delay5{0.0f};
  engine::Ref<PlayerData> playerData;

  virtual void AtkEffect() {}
  virtual void InitMonster() {}
  engine::Routine Move() override;
  engine::Routine Attack() override;

 protected:
  // The set-up the state machine needs: parts, cooldown wait, the loop.
  void StartMachine();
};

}  // namespace game
