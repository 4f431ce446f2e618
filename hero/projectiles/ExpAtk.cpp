#include "hero/projectiles/ExpAtk.h"

#include "hero/Messages.h"
#include "hero/projectiles/ShotRules.h"
#include "platform/world/collider.h"

namespace game {

void ExpAtk::Methods(engine::MethodTable& t) {
  t.Method(msg::Damage, &ExpAtk::Damage);
  t.Method("DeactiveDelay", &ExpAtk::DeactiveDelay);
}

void ExpAtk::OnEnable() { Invoke(engine::Name("DeactiveDelay"), kLifetime); }

void ExpAtk::OnDisable() { shots::Return(*this); }

void ExpAtk::DeactiveDelay() { gameObject().SetActive(false); }

void ExpAtk::OnTriggerEnter(engine::Collider& other) {
  if (shots::IsMonster(other.gameObject())) shots::Hit(other.gameObject(), dmg);
}

}  // namespace game
