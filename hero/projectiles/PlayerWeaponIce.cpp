#include "hero/projectiles/PlayerWeaponIce.h"

#include "core/pool/ObjectPooler.h"
#include "core/record/PlayerData.h"
#include "hero/Messages.h"
#include "hero/PlayerTargeting.h"
#include "hero/projectiles/ShotRules.h"
#include "platform/world/collision.h"
#include "platform/world/rigid_body.h"

namespace game {

void PlayerWeaponIce::Methods(engine::MethodTable& t) {
  t.Method(msg::Damage, &PlayerWeaponIce::Damage);
  t.Method(msg::levSet, &PlayerWeaponIce::levSet);
  t.Method("DeactiveDelay", &PlayerWeaponIce::DeactiveDelay);
}

void PlayerWeaponIce::OnEnable() {
  playerData = &PlayerData::Instance();
  playerTargeting = &PlayerTargeting::Instance();
  Rb = GetComponent<engine::RigidBody>();
  NewDir = transform().forward();
  shots::Launch(*this, kSpeed * shots::SpeedFactor());
  Invoke(engine::Name("DeactiveDelay"), kLifetime);
}

void PlayerWeaponIce::OnDisable() { shots::Return(*this); }

void PlayerWeaponIce::DeactiveDelay() { gameObject().SetActive(false); }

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
