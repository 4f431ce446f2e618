/*
 * Resolves the bullet's first useful contact: a monster takes the hit and perhaps a stun, a wall
 * gives a spark, and both switch the bullet off. Contacts with other objects leave it flying.
 */
#include "hero/projectiles/PlayerWeapon.h"

#include "state/GameState.h"
#include "core/pool/ObjectPooler.h"
#include "core/record/PlayerData.h"
#include "hero/Messages.h"
#include "hero/projectiles/ShotRules.h"
#include "hero/targeting/HeroBits.h"
#include "platform/runtime/random.h"
#include "platform/world/collision.h"
#include "state/ArtifactEffects.h"

namespace game {

void PlayerWeapon::OnCollisionEnter(const engine::Collision& collision) {
  // A bullet already switched off by an earlier contact ignores further ones, so it hits once.
  if (collision.gameObject == nullptr || !gameObject().activeSelf()) return;
  engine::GameObject& struck = *collision.gameObject;
  if (shots::IsMonster(struck)) {
    shots::Hit(struck, dmg);
    const PlayerData* data = playerData.get();
    if (data != nullptr && data->skill == 5) {
      const int r = engine::Random::Range(0, 1000);
      // The chance is in thousandths: level 2 with 3 stun levels gives 215, so rolls up to 215
      // stun.
      const float chance = data->level * 100 + 5.0f * static_cast<float>(ArtifactLevels(ArtifactEffect::kStun));
      if (chance >= static_cast<float>(r)) struck.SendMessage(msg::Stun);
    }
    gameObject().SetActive(false);
  } else if (struck.CompareTag("Wall")) {
    ObjectPooler::SpawnFromPool("RangeHit", transform().position());
    gameObject().SetActive(false);
  }
}

}  // namespace game
