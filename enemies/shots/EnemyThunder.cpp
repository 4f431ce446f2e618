/*
 * Rolls the evasion separately for each victim entered and never switches off on a hit, so an
 * evaded or struck target does not stop it.
 */
#include "enemies/shots/EnemyThunder.h"

#include "enemies/shots/EnemyShotRules.h"
#include "platform/world/collider.h"

namespace game {

void EnemyThunder::OnTriggerEnter(engine::Collider& other) {
  if (!enemy_shots::IsVictim(other.gameObject())) return;
  if (enemy_shots::EvasionLands()) enemy_shots::Strike(other.gameObject(), dmg);
}

}  // namespace game
