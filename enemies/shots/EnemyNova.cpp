#include "enemies/shots/EnemyNova.h"

#include "enemies/shots/EnemyShotRules.h"
#include "hero/Messages.h"
#include "platform/world/collider.h"
#include "platform/world/rigid_body.h"

namespace game {

void EnemyNova::Methods(engine::MethodTable& t) {
  t.Method(msg::Damage, &EnemyNova::Damage);
  t.Method("DeactiveDelay", &EnemyNova::DeactiveDelay);
}

void EnemyNova::OnEnable() {
  Rb = GetComponent<engine::RigidBody>();
  NewDir = transform().forward();
  enemy_shots::Launch(*this, kSpeed * enemy_shots::SlowFactor());
  Invoke(engine::Name("DeactiveDelay"), kLifetime);
}

void EnemyNova::OnDisable() { enemy_shots::Return(*this); }

void EnemyNova::DeactiveDelay() { gameObject().SetActive(false); }

void EnemyNova::OnTriggerEnter(engine::Collider& other) {
  if (!enemy_shots::IsVictim(other.gameObject())) return;
  enemy_shots::Strike(other.gameObject(), dmg);
  enemy_shots::Spark("poisionEff", other.gameObject());
}

}  // namespace game
