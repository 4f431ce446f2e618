/*
 * Starts a homing loop and a level-based expiry at launch, while trigger entries deal damage
 * without ending the shot.
 */
#include "hero/projectiles/PlayerWeaponSpirit.h"

#include "core/record/PlayerData.h"
#include "hero/projectiles/ShotRules.h"
#include "platform/world/collider.h"

namespace game {

void PlayerWeaponSpirit::Methods(engine::MethodTable& t) {
  HeroShot::Methods(t);
  t.Routine("Homing", &PlayerWeaponSpirit::Homing);
}

void PlayerWeaponSpirit::Launched() {
  StartRoutine(engine::Name("Homing"));
  // Level 5 gives 2 s.
  Expire(1 + 0.2f * playerData->level);
}

engine::Routine PlayerWeaponSpirit::Homing() {
  while (true) {
    // Waiting first keeps the launch direction for half a second; with no enemy the turn then
    // stops the shot.
    co_await Delay;
    shots::Steer(*this, shots::HomingDirection(transform().position()), kSpeed);
  }
}

void PlayerWeaponSpirit::OnTriggerEnter(engine::Collider& other) {
  if (!shots::IsMonster(other.gameObject())) return;
  shots::Hit(other.gameObject(), dmg);
  shots::Spark("spiritEff", other);
}

}  // namespace game
