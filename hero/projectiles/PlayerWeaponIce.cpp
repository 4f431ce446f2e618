/*
 * Delivers damage and then a freeze to the first monster struck and ends there, or ends with a
 * spark on a wall. The freeze level comes by message through levSet and is kept when the copy is
 * reused, until the next levSet.
 */
#include "hero/projectiles/PlayerWeaponIce.h"

#include "core/pool/ObjectPooler.h"
#include "hero/Messages.h"
#include "hero/projectiles/ShotRules.h"
#include "platform/world/collision.h"

namespace game {

void PlayerWeaponIce::Methods(engine::MethodTable& t) {
  HeroShot::Methods(t);
  t.Method(msg::Damage, &PlayerWeaponIce::Damage);
  t.Method(msg::levSet, &PlayerWeaponIce::levSet);
}

void PlayerWeaponIce::OnCollisionEnter(const engine::Collision& collision) {
  if (collision.gameObject == nullptr || !gameObject().activeSelf()) return;
  engine::GameObject& struck = *collision.gameObject;
  if (shots::IsMonster(struck)) {
    shots::Hit(struck, dmg);
    struck.SendMessage(msg::Freeze, level);
    gameObject().SetActive(false);
  } else if (struck.CompareTag("Wall")) {
    ObjectPooler::SpawnFromPool("RangeHit", transform().position());
    gameObject().SetActive(false);
  }
}

}  // namespace game
