#pragma once
// The dark captain: one storm of 4 s that hurts during its second and fourth second.
#include "army/ranged/RevivedMageFSM.h"

namespace game {

class RevivedBossDark : public RevivedMageFSM {
 public:
  static constexpr UnitTraits kTraits{.captainFactor = 30, .firstWait = 2, .tick = 0.1f, .bonusWait = 0.1f, .push = 5, .stopAgentAtDeath = true, .cooldownAllGrades = false};

  RevivedBossDark() : RevivedMageFSM(kTraits) {}

  static constexpr int kStormSeconds = 4;

  void InitMonster() override {}
  void AtkEffect() override {}
  void Shoot() override;
};

}  // namespace game
