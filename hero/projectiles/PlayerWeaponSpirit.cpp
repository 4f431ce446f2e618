#include "hero/projectiles/PlayerWeaponSpirit.h"

#include "core/record/PlayerData.h"
#include "hero/PlayerTargeting.h"
#include "hero/projectiles/ShotRules.h"
#include "platform/world/collider.h"
#include "platform/world/rigid_body.h"

namespace game {

void PlayerWeaponSpirit::Methods(engine::MethodTable& t) {
  t.Method("DeactiveDelay", &PlayerWeaponSpirit::DeactiveDelay);
  t.Routine("Homing", &PlayerWeaponSpirit::Homing);
}

void PlayerWeaponSpirit::OnEnable() {
  playerData = &PlayerData::Instance();
  playerTargeting = &PlayerTargeting::Instance();
  Rb = GetComponent<engine::RigidBody>();
  NewDir = transform().forward();
  shots::Launch(*this, kSpeed * shots::SpeedFactor());
  dmg = playerData->dmg;
  StartRoutine(engine::Name("Homing"));
  Invoke(engine::Name("DeactiveDelay"), 1 + 0.2f * playerData->level);
}

void PlayerWeaponSpirit::OnDisable() { shots::Return(*this); }

void PlayerWeaponSpirit::DeactiveDelay() { gameObject().SetActive(false); }

engine::Routine PlayerWeaponSpirit::Homing() {
  while (true) {
    co_await Delay;
    shots::Steer(*this, shots::HomingDirection(transform().position()), kSpeed);
  }
}

void PlayerWeaponSpirit::OnTriggerEnter(engine::Collider& other) {
  if (!shots::IsMonster(other.gameObject())) return;
  shots::Hit(other.gameObject(), dmg);
  shots::Spark("spiritEff", other);
}

}  // namespace game
