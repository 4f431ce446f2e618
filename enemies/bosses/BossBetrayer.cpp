/*
 * Configures the betrayer with attack range 6 and fires its volley from the pool, handing each
 * nova the boss's dmg by message.
 */
#include "enemies/bosses/BossBetrayer.h"

#include "core/pool/ObjectPooler.h"
#include "core/sound/SoundManager.h"
#include "enemies/bosses/BossProfiles.h"

namespace game {

BossBetrayer::BossBetrayer() : EnemyKind(BossProfile(EnemyClass::BossBetrayer, 6, true)) {}

void BossBetrayer::Shoot() {
  SoundManager& sound = SoundManager::instance();
  sound.SFXPlay("posion", sound.poision);
  const engine::Vec3 at = transform().position();
  const engine::Quat facing = transform().rotation();
  const engine::Vec3 euler = facing.EulerAngles();
  // Eight steps of 45 degrees close the circle: facing 30 gives 30, 75 and so on up to 345. When
  // the pool yields nothing, that direction is skipped.
  for (int i = 0; i < kVolley; ++i) {
    const engine::Quat rotation =
        i == 0 ? facing : engine::Quat::Euler(euler.x, euler.y + kVolleyStep * static_cast<float>(i), euler.z);
    if (engine::GameObject* nova = ObjectPooler::SpawnFromPool("EnemyNova", at, rotation)) {
      nova->SendMessage("Damage", dmg);
    }
  }
}

}  // namespace game
