#include "hero/projectiles/PlayerWeaponTornado.h"

#include "core/record/PlayerData.h"
#include "hero/Messages.h"
#include "hero/PlayerTargeting.h"
#include "hero/projectiles/ShotRules.h"
#include "platform/world/collider.h"
#include "platform/world/rigid_body.h"

namespace game {

void PlayerWeaponTornado::Methods(engine::MethodTable& t) {
  t.Method(msg::Damage, &PlayerWeaponTornado::Damage);
  t.Method(msg::TimeSet, &PlayerWeaponTornado::TimeSet);
  t.Method("DeactiveDelay", &PlayerWeaponTornado::DeactiveDelay);
  t.Routine("Homing", &PlayerWeaponTornado::Homing);
}

void PlayerWeaponTornado::OnEnable() {
  playerData = &PlayerData::Instance();
  playerTargeting = &PlayerTargeting::Instance();
  Rb = GetComponent<engine::RigidBody>();
  NewDir = transform().forward();
  // A reused copy would otherwise start in whatever phase it ended.
  active = false;
  shots::Launch(*this, kSpeed);
  StartRoutine(engine::Name("Homing"));
}

void PlayerWeaponTornado::OnDisable() { shots::Return(*this); }

void PlayerWeaponTornado::TimeSet(int seconds) { Invoke(engine::Name("DeactiveDelay"), static_cast<float>(seconds)); }

void PlayerWeaponTornado::DeactiveDelay() { gameObject().SetActive(false); }

engine::Routine PlayerWeaponTornado::Homing() {
  while (true) {
    co_await Delay;
    shots::Steer(*this, shots::HomingDirection(transform().position()), kSpeed);
    active = !active;
  }
}

void PlayerWeaponTornado::OnTriggerStay(engine::Collider& other) {
  if (!active || !shots::IsMonster(other.gameObject())) return;
  shots::Hit(other.gameObject(), dmg);
}

}  // namespace game
