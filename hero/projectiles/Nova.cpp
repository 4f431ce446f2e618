/*
 * Hits and sparks each monster it enters; OnEnable sets no damage here, so the sender must send it
 * after each spawn.
 */
#include "hero/projectiles/Nova.h"

#include "hero/Messages.h"
#include "hero/projectiles/ShotRules.h"
#include "platform/world/collider.h"

namespace game {

void Nova::Methods(engine::MethodTable& t) {
  HeroShot::Methods(t);
  t.Method(msg::Damage, &Nova::Damage);
}

void Nova::OnTriggerEnter(engine::Collider& other) {
  if (!shots::IsMonster(other.gameObject())) return;
  shots::Hit(other.gameObject(), dmg);
  shots::Spark("poisionEff", other);
}

}  // namespace game
