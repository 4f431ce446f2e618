/*
 * Damages each monster the bolt enters and pushes it along the bolt's flight, without ending the
 * bolt.
 */
#include "hero/projectiles/PlayerWeaponThunder.h"

#include "hero/Messages.h"
#include "hero/projectiles/ShotRules.h"
#include "platform/world/collider.h"
#include "platform/world/rigid_body.h"

namespace game {

void PlayerWeaponThunder::Methods(engine::MethodTable& t) {
  HeroShot::Methods(t);
  t.Method(msg::Damage, &PlayerWeaponThunder::Damage);
}

void PlayerWeaponThunder::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject& struck = other.gameObject();
  if (!shots::IsMonster(struck)) return;
  shots::Hit(struck, dmg);
  if (engine::RigidBody* body = struck.GetComponent<engine::RigidBody>()) {
    const engine::Vec3 forward = transform().forward();
    // Replaces the monster's velocity instead of adding to it; a monster without a body takes only
    // the damage.
    body->SetVelocity(forward * kKnockBack);
  }
}

}  // namespace game
