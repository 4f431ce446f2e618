/*
 * Strikes and sparks victims on entry with no evasion roll and without switching off, so one nova
 * can hit several targets.
 */
#include "enemies/shots/EnemyNova.h"

#include "enemies/shots/EnemyShotRules.h"
#include "platform/world/collider.h"

namespace game {

void EnemyNova::OnTriggerEnter(engine::Collider& other) {
  if (!enemy_shots::IsVictim(other.gameObject())) return;
  enemy_shots::Strike(other.gameObject(), dmg);
  enemy_shots::Spark("poisionEff", other.gameObject());
}

}  // namespace game
