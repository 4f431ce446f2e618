#pragma once
// The betrayer captain: a ring of eight poison novas, 45 degrees apart.
#include "army/ranged/RevivedMageFSM.h"

namespace game {

class RevivedBossBetrayer : public RevivedMageFSM {
 public:
  static constexpr UnitTraits kTraits{.captainFactor = 30, .firstWait = 2, .tick = 0.1f, .bonusWait = 0.1f, .push = 10, .stopAgentAtDeath = true, .cooldownAllGrades = false};

  RevivedBossBetrayer() : RevivedMageFSM(kTraits) {}

  static constexpr int kNovas = 8;

  void InitMonster() override {}
  void AtkEffect() override {}
  void Shoot() override;
};

}  // namespace game
