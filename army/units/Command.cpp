/*
 * Derives command points from a kind index split into zone and role, then scales them by grade and
 * artifact discount.
 */
#include "army/units/Command.h"

#include <cmath>

#include "state/GameState.h"
#include "core/record/PlayerData.h"
#include "state/ArtifactEffects.h"

namespace game {

float CommandValue(int mon, float captainFactor) {
  const int zone = mon / 5;
  const int role = mon % 5;
  const float step = std::pow(1.4f, static_cast<float>(zone));
  const float z = static_cast<float>(zone);
  // Kind 7 is zone 1, role 2: 14 + 2 = 16. Kind 9 with a captain factor of 30 gives 42 + 2 = 44.
  switch (role) {
    case 2:
      return 10 * step + (z + 1);
    case 3:
      return 10 * step + (z + 2);
    case 4:
      return captainFactor * step + (z + 1);
    default:
      return 10 * step;
  }
}

float CommandDiscount(const ArtifactRecord& artifacts) {
  const int levels = ArtifactLevels(artifacts, ArtifactEffect::kRaisingCost);
  return 1 - 0.003f * static_cast<float>(levels);
}

float CommandCost(int mon, float captainFactor, const PlayerData& player, const ArtifactRecord& artifacts) {
  // A kind outside the table counts as grade 0, factor 1; grade 2 gives 5.
  const int grade = mon >= 0 && mon < kUnitKinds ? player.monGrade[static_cast<size_t>(mon)] : 0;
  return CommandValue(mon, captainFactor) * static_cast<float>(2 * grade + 1) * CommandDiscount(artifacts);
}

}  // namespace game
