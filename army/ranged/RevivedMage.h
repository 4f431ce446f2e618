#pragma once
// The caster: one straight bolt per shot, its numbers in the ally style.
#include "army/ranged/RevivedMageFSM.h"

namespace game {

class RevivedMage : public RevivedMageFSM {
 public:
  static constexpr UnitTraits kTraits{.captainFactor = 10, .firstWait = 0, .tick = 0.1f, .bonusWait = 0.1f, .push = 0, .stopAgentAtDeath = false, .cooldownAllGrades = true};

  RevivedMage() : RevivedMageFSM(kTraits) {}

  void InitMonster() override {}
  void AtkEffect() override {}
  void Shoot() override;
};

}  // namespace game
