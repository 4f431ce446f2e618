#pragma once
// The dwarf captain: one thunder bolt per shot.
#include "army/ranged/RevivedMageFSM.h"

namespace game {

class RevivedBossDwarf : public RevivedMageFSM {
 public:
  static constexpr UnitTraits kTraits{.captainFactor = 30, .firstWait = 2, .tick = 0.1f, .bonusWait = 0.1f, .push = 10, .stopAgentAtDeath = true, .cooldownAllGrades = true};

  RevivedBossDwarf() : RevivedMageFSM(kTraits) {}

  // Authored; nothing reads it.
  engine::Ref<engine::GameObject> shoot;

  void InitMonster() override {}
  void AtkEffect() override {}
  void Shoot() override;
  void OnCopied(const engine::CopyMap& map) override { map.Remap(shoot); }
};

}  // namespace game
