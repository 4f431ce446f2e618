/*
 * Deals dmg to each monster it enters and leaves a spark, without stopping the shot.
 */
#include "hero/projectiles/LaserShot.h"

#include "hero/projectiles/ShotRules.h"
#include "platform/world/collider.h"

namespace game {

void LaserShot::OnTriggerEnter(engine::Collider& other) {
  if (!shots::IsMonster(other.gameObject())) return;
  shots::Hit(other.gameObject(), dmg);
  shots::Spark("laserEff", other);
}

}  // namespace game
