#include "hero/projectiles/PlayerWeaponThunder.h"

#include "core/record/PlayerData.h"
#include "hero/Messages.h"
#include "hero/PlayerTargeting.h"
#include "hero/projectiles/ShotRules.h"
#include "platform/world/collider.h"
#include "platform/world/rigid_body.h"

namespace game {

void PlayerWeaponThunder::Methods(engine::MethodTable& t) {
  t.Method(msg::Damage, &PlayerWeaponThunder::Damage);
  t.Method("DeactiveDelay", &PlayerWeaponThunder::DeactiveDelay);
}

void PlayerWeaponThunder::OnEnable() {
  playerData = &PlayerData::Instance();
  playerTargeting = &PlayerTargeting::Instance();
  Rb = GetComponent<engine::RigidBody>();
  NewDir = transform().forward();
  shots::Launch(*this, kSpeed * shots::SpeedFactor());
  dmg = playerData->dmg;
  Invoke(engine::Name("DeactiveDelay"), kLifetime);
}

void PlayerWeaponThunder::OnDisable() { shots::Return(*this); }

void PlayerWeaponThunder::DeactiveDelay() { gameObject().SetActive(false); }

void PlayerWeaponThunder::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject& struck = other.gameObject();
  if (!shots::IsMonster(struck)) return;
  shots::Hit(struck, dmg);
  if (engine::RigidBody* body = struck.GetComponent<engine::RigidBody>()) {
    const engine::Vec3 forward = transform().forward();
    body->SetVelocity(forward * kKnockBack);
  }
}

}  // namespace game
