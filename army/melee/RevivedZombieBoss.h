#pragma once
// A melee captain: it never dashes, is pushed by enemy blows, and each of its
// strikes shows its effect and shakes the camera.
#include "army/melee/RevivedFSM.h"

namespace game {

class RevivedZombieBoss : public RevivedFSM {
 public:
  static constexpr UnitTraits kTraits{.captainFactor = 30, .firstWait = 2, .push = 10, .stopAgentAtDeath = true};

  RevivedZombieBoss() : RevivedFSM(kTraits) {}

  // Shown at each strike (nothing hides it again).
  engine::Ref<engine::GameObject> atkEff;

  void InitMonster() override {}
  void AtkEffect() override {}
  void MeleeOff() override;
  void OnCopied(const engine::CopyMap& map) override;

 protected:
  void SetUpReach() override;
  void OnFirstWait() override { boss = true; }
};

}  // namespace game
