/*
 * Fires one bolt along the unit's facing, from 1 above its position.
 */
#include "army/ranged/RevivedMage.h"

#include "core/pool/ObjectPooler.h"

namespace game {

void RevivedMage::Shoot() {
  if (!SpendCooldown()) return;
  Arm(ObjectPooler::SpawnFromPool("RevMageBolt", transform().position() + engine::Vec3{0, 1, 0},
                                  transform().rotation()));
}

}  // namespace game
