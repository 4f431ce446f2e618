/*
 * Takes its damage by message and deals it to each monster whose collider enters; anything else
 * that enters is ignored.
 */
#include "hero/projectiles/ExpAtk.h"

#include "hero/Messages.h"
#include "hero/projectiles/ShotRules.h"
#include "platform/world/collider.h"

namespace game {

void ExpAtk::Methods(engine::MethodTable& t) {
  HeroShot::Methods(t);
  t.Method(msg::Damage, &ExpAtk::Damage);
}

void ExpAtk::OnTriggerEnter(engine::Collider& other) {
  if (shots::IsMonster(other.gameObject())) shots::Hit(other.gameObject(), dmg);
}

}  // namespace game
