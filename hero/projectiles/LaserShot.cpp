#include "hero/projectiles/LaserShot.h"

#include "core/record/PlayerData.h"
#include "hero/PlayerTargeting.h"
#include "hero/projectiles/ShotRules.h"
#include "platform/world/collider.h"
#include "platform/world/rigid_body.h"

namespace game {

void LaserShot::Methods(engine::MethodTable& t) {
  t.Method("DeactiveDelay", &LaserShot::DeactiveDelay);
}

void LaserShot::OnEnable() {
  playerData = &PlayerData::Instance();
  playerTargeting = &PlayerTargeting::Instance();
  Rb = GetComponent<engine::RigidBody>();
  NewDir = transform().forward();
  shots::Launch(*this, kSpeed * shots::SpeedFactor());
  dmg = playerData->dmg;
  Invoke(engine::Name("DeactiveDelay"), kLifetime);
}

void LaserShot::OnDisable() { shots::Return(*this); }

void LaserShot::DeactiveDelay() { gameObject().SetActive(false); }

void LaserShot::OnTriggerEnter(engine::Collider& other) {
  if (!shots::IsMonster(other.gameObject())) return;
  shots::Hit(other.gameObject(), dmg);
  shots::Spark("laserEff", other);
}

}  // namespace game
