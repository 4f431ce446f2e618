#include "hero/projectiles/Nova.h"

#include "core/record/PlayerData.h"
#include "hero/Messages.h"
#include "hero/PlayerTargeting.h"
#include "hero/projectiles/ShotRules.h"
#include "platform/world/collider.h"
#include "platform/world/rigid_body.h"

namespace game {

void Nova::Methods(engine::MethodTable& t) {
  t.Method(msg::Damage, &Nova::Damage);
  t.Method("DeactiveDelay", &Nova::DeactiveDelay);
}

void Nova::OnEnable() {
  playerData = &PlayerData::Instance();
  playerTargeting = &PlayerTargeting::Instance();
  Rb = GetComponent<engine::RigidBody>();
  NewDir = transform().forward();
  shots::Launch(*this, kSpeed * shots::SpeedFactor());
  Invoke(engine::Name("DeactiveDelay"), kLifetime);
}

void Nova::OnDisable() { shots::Return(*this); }

void Nova::DeactiveDelay() { gameObject().SetActive(false); }

void Nova::OnTriggerEnter(engine::Collider& other) {
  if (!shots::IsMonster(other.gameObject())) return;
  shots::Hit(other.gameObject(), dmg);
  shots::Spark("poisionEff", other);
}

}  // namespace game
