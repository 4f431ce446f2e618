/*
 * Runs one loop that both turns the tornado toward its target and switches its damage on and off,
 * while OnTriggerStay reads that switch on each overlap.
 */
#include "hero/projectiles/PlayerWeaponTornado.h"

#include "hero/Messages.h"
#include "hero/projectiles/ShotRules.h"
#include "platform/world/collider.h"

namespace game {

void PlayerWeaponTornado::Methods(engine::MethodTable& t) {
  HeroShot::Methods(t);
  t.Method(msg::Damage, &PlayerWeaponTornado::Damage);
  t.Method(msg::TimeSet, &PlayerWeaponTornado::TimeSet);
  t.Routine("Homing", &PlayerWeaponTornado::Homing);
}

void PlayerWeaponTornado::Launched() {
  // A reused copy would otherwise start in whatever phase it ended.
  active = false;
  StartRoutine(engine::Name("Homing"));
}

engine::Routine PlayerWeaponTornado::Homing() {
  while (true) {
    co_await Delay;
    shots::Steer(*this, shots::HomingDirection(transform().position()), kSpeed);
    // The first second is harmless, the next deals damage, the third is harmless again, so a 3 s
    // life hurts for one second.
    active = !active;
  }
}

void PlayerWeaponTornado::OnTriggerStay(engine::Collider& other) {
  if (!active || !shots::IsMonster(other.gameObject())) return;
  shots::Hit(other.gameObject(), dmg);
}

}  // namespace game
