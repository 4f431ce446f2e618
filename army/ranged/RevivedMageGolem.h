#pragma once
// The mage golem: drops a meteor on the target (none when the target cannot be read; the cooldown is spent anyway).
#include "army/ranged/RevivedMageFSM.h"

namespace game {

class RevivedMageGolem : public RevivedMageFSM {
 public:
  static constexpr UnitTraits kTraits{.captainFactor = 30, .firstWait = 2, .tick = 0.1f, .bonusWait = 0.1f, .push = 10, .stopAgentAtDeath = true, .cooldownAllGrades = false};

  RevivedMageGolem() : RevivedMageFSM(kTraits) {}

  void InitMonster() override {}
  void AtkEffect() override {}
  void Shoot() override;
};

}  // namespace game
