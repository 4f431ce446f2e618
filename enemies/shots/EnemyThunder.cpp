#include "enemies/shots/EnemyThunder.h"

#include "enemies/shots/EnemyShotRules.h"
#include "hero/Messages.h"
#include "platform/world/collider.h"
#include "platform/world/rigid_body.h"

namespace game {

void EnemyThunder::Methods(engine::MethodTable& t) {
  t.Method(msg::Damage, &EnemyThunder::Damage);
  t.Method("DeactiveDelay", &EnemyThunder::DeactiveDelay);
}

void EnemyThunder::OnEnable() {
  rb = GetComponent<engine::RigidBody>();
  enemy_shots::Launch(*this, kSpeed * enemy_shots::SlowFactor());
  Invoke(engine::Name("DeactiveDelay"), kLifetime);
}

void EnemyThunder::OnDisable() { enemy_shots::Return(*this); }

void EnemyThunder::DeactiveDelay() { gameObject().SetActive(false); }

void EnemyThunder::OnTriggerEnter(engine::Collider& other) {
  if (!enemy_shots::IsVictim(other.gameObject())) return;
  if (enemy_shots::EvasionLands()) enemy_shots::Strike(other.gameObject(), dmg);
}

}  // namespace game
