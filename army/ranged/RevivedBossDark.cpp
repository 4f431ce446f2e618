/*
 * Spawns one storm at the unit, giving it its duration and then its damage.
 */
#include "army/ranged/RevivedBossDark.h"

#include "core/pool/ObjectPooler.h"
#include "hero/Messages.h"

namespace game {

void RevivedBossDark::Shoot() {
  if (!SpendCooldown()) return;
  engine::GameObject* storm = ObjectPooler::SpawnFromPool("PotatoStorm", transform().position(), transform().rotation());
  // Arm accepts null, but the direct SendMessage needs this check.
  if (storm == nullptr) return;
  storm->SendMessage(msg::TimeSet, kStormSeconds);
  Arm(storm);
}

}  // namespace game
