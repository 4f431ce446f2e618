#pragma once
// A golem: a slower, wider melee captain whose strike shakes the ground and,
// for `monNum` 1, fires a laser.
#include "army/melee/RevivedFSM.h"

namespace game {

class RevivedGolem : public RevivedFSM {
 public:
  static constexpr UnitTraits kTraits{.captainFactor = 30, .firstWait = 2, .push = 10, .stopAgentAtDeath = true};

  RevivedGolem() : RevivedFSM(kTraits) {}

  int monNum = 0;  // 1: each strike also fires "LaserShot2"

  void InitMonster() override {}
  void AtkEffect() override {}
  void MeleeOff() override;
  // The strike's blast (and laser), with a camera shake.
  void Effect();

 protected:
  void SetUpReach() override;
};

}  // namespace game
