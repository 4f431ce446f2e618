#pragma once
// The plain melee unit: it strikes with its hitbox and is never pushed by
// enemy blows; its numbers show in the ally style.
#include "army/melee/RevivedFSM.h"

namespace game {

class RevivedZombie : public RevivedFSM {
 public:
  static constexpr UnitTraits kTraits{.captainFactor = 10, .firstWait = 0, .push = 0, .stopAgentAtDeath = false};

  RevivedZombie() : RevivedFSM(kTraits) {}

  void InitMonster() override {}
  void AtkEffect() override {}
  void MeleeOff() override;

 protected:
  void SetUpReach() override;
  float HitboxWho() const override { return 1; }
};

}  // namespace game
