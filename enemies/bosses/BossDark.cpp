/*
 * Configures the dark boss with attack range 6 and shoots by sending dmg to one pooled storm,
 * placed at the boss's own position and facing.
 */
#include "enemies/bosses/BossDark.h"

#include "core/pool/ObjectPooler.h"
#include "enemies/bosses/BossProfiles.h"

namespace game {

BossDark::BossDark() : EnemyKind(BossProfile(EnemyClass::BossDark, 6, true)) {}

void BossDark::Shoot() {
  if (engine::GameObject* storm =
          ObjectPooler::SpawnFromPool("EnemyStorm", transform().position(), transform().rotation())) {
    storm->SendMessage("Damage", dmg);
  }
}

}  // namespace game
