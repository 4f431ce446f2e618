#include "hero/projectiles/PlayerWeaponAround.h"

#include "core/record/PlayerData.h"
#include "hero/Messages.h"
#include "hero/PlayerTargeting.h"
#include "hero/projectiles/ShotRules.h"
#include "platform/runtime/time.h"
#include "platform/world/collider.h"

namespace game {

void PlayerWeaponAround::Methods(engine::MethodTable& t) {
  t.Method(msg::Damage, &PlayerWeaponAround::Damage);
  t.Method(msg::TimeSet, &PlayerWeaponAround::TimeSet);
  t.Method("DeactiveDelay", &PlayerWeaponAround::DeactiveDelay);
}

void PlayerWeaponAround::OnEnable() {
  playerData = &PlayerData::Instance();
  playerTargeting = &PlayerTargeting::Instance();
  target = &playerTargeting->gameObject();
  vec = {0, 0, 3};
  angle = 0;
}

void PlayerWeaponAround::OnDisable() { shots::Return(*this); }

void PlayerWeaponAround::TimeSet(int seconds) { Invoke(engine::Name("DeactiveDelay"), static_cast<float>(seconds)); }

void PlayerWeaponAround::DeactiveDelay() { gameObject().SetActive(false); }

void PlayerWeaponAround::PhysicsStep() {
  angle += engine::Time::fixedDeltaTime() * kTurnRate;
  const engine::GameObject* hero = target.get();
  if (hero == nullptr) return;
  const engine::Vec3 centre = hero->transform.position();
  const engine::Vec3 offset = engine::Quat::Euler(0, angle, 0) * vec;
  transform().SetPosition({centre.x + offset.x, vec.y + 0.5f, centre.z + offset.z});
}

void PlayerWeaponAround::OnTriggerStay(engine::Collider& other) {
  if (!shots::IsMonster(other.gameObject())) return;
  shots::Hit(other.gameObject(), dmg);
}

}  // namespace game
