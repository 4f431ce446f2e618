/*
 * Circles the hero by setting the position outright on each physics step instead of steering a
 * velocity. Launched picks the centre and resets the angle, PhysicsStep derives the place from
 * both, and OnTriggerStay deals the damage.
 */
#include "hero/projectiles/PlayerWeaponAround.h"

#include "hero/Messages.h"
#include "hero/PlayerTargeting.h"
#include "hero/projectiles/ShotRules.h"
#include "platform/runtime/time.h"
#include "platform/world/collider.h"

namespace game {

void PlayerWeaponAround::Methods(engine::MethodTable& t) {
  HeroShot::Methods(t);
  t.Method(msg::Damage, &PlayerWeaponAround::Damage);
  t.Method(msg::TimeSet, &PlayerWeaponAround::TimeSet);
}

void PlayerWeaponAround::Launched() {
  target = &playerTargeting->gameObject();
  vec = {0, 0, 3};
  angle = 0;
}

void PlayerWeaponAround::PhysicsStep() {
  angle += engine::Time::fixedDeltaTime() * kTurnRate;
  const engine::GameObject* hero = target.get();
  if (hero == nullptr) return;
  const engine::Vec3 centre = hero->transform.position();
  const engine::Vec3 offset = engine::Quat::Euler(0, angle, 0) * vec;
  // The height stays at 0.5 whatever the hero's own height; at 240 degrees a second one circle
  // takes 1.5 s.
  transform().SetPosition({centre.x + offset.x, vec.y + 0.5f, centre.z + offset.z});
}

void PlayerWeaponAround::OnTriggerStay(engine::Collider& other) {
  if (!shots::IsMonster(other.gameObject())) return;
  shots::Hit(other.gameObject(), dmg);
}

}  // namespace game
