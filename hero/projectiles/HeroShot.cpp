/*
 * Runs the life shared by pooled shots: OnEnable launches and arms the timer, DeactiveDelay
 * switches the object off, and OnDisable returns it.
 */
#include "hero/projectiles/HeroShot.h"

#include "core/record/PlayerData.h"
#include "hero/PlayerTargeting.h"
#include "hero/projectiles/ShotRules.h"

namespace game {

void HeroShot::Methods(engine::MethodTable& t) { t.Method("DeactiveDelay", &HeroShot::DeactiveDelay); }

void HeroShot::OnEnable() {
  if (shape_.readsHero) {
    playerData = &PlayerData::Instance();
    playerTargeting = &PlayerTargeting::Instance();
  }
  if (shape_.speed > 0) shots::Launch(*this, shape_.geared ? shape_.speed * shots::SpeedFactor() : shape_.speed);
  // Needs readsHero as well, since playerData is looked up only then; Launched comes later and can
  // still change dmg.
  if (shape_.herosDamage) dmg = playerData->dmg;
  Launched();
  if (shape_.lifetime > 0) Expire(shape_.lifetime);
}

void HeroShot::OnDisable() { shots::Return(*this); }

void HeroShot::Expire(float seconds) { Invoke(engine::Name("DeactiveDelay"), seconds); }

void HeroShot::DeactiveDelay() { gameObject().SetActive(false); }

}  // namespace game
