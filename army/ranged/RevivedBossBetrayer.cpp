/*
 * Fires a full ring of novas from the unit's own position, once per cooldown.
 */
#include "army/ranged/RevivedBossBetrayer.h"

#include "core/pool/ObjectPooler.h"
#include "core/sound/SoundManager.h"

namespace game {

void RevivedBossBetrayer::Shoot() {
  if (!SpendCooldown()) return;
  SoundManager& sound = SoundManager::instance();
  sound.SFXPlay("posion", sound.poision);
  const engine::Vec3 at = transform().position();
  const engine::Vec3 euler = transform().eulerAngles();
  for (int i = 0; i < kNovas; ++i) {
    // Steps of 45 from the unit's yaw: at yaw 90, i = 3 gives 225, and i = 7 closes the ring.
    const engine::Quat turn = engine::Quat::Euler({euler.x, euler.y + 45.0f * static_cast<float>(i), euler.z});
    Arm(ObjectPooler::SpawnFromPool("PoisionNova", at, i == 0 ? transform().rotation() : turn));
  }
}

}  // namespace game
