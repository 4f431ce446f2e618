/*
 * Runs a glide and a timed explosion side by side from launch, with a monster contact able to end
 * both early. All endings go through Burst, and done_ lets only the first one through until the
 * next launch clears it.
 */
#include "hero/projectiles/RevGolemBolt.h"

#include "core/camera/CameraMovement.h"
#include "core/pool/ObjectPooler.h"
#include "core/record/PlayerData.h"
#include "hero/Messages.h"
#include "hero/PlayerTargeting.h"
#include "hero/projectiles/ShotRules.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/time.h"
#include "platform/world/collider.h"

namespace game {

void RevGolemBolt::Methods(engine::MethodTable& t) {
  HeroShot::Methods(t);
  t.Method(msg::Damage, &RevGolemBolt::Damage);
  t.Method("Explode", &RevGolemBolt::Explode);
  t.Routine("Glide", &RevGolemBolt::Glide);
}

void RevGolemBolt::Launched() {
  done_ = false;
  StartRoutine(engine::Name("Glide"));
  Invoke(engine::Name("Explode"), kFall);
}

engine::Routine RevGolemBolt::Glide() {
  const PlayerTargeting* targeting = engine::FindExisting<PlayerTargeting>();
  const engine::GameObject* body = targeting != nullptr ? targeting->TargetBody() : nullptr;
  if (body == nullptr) co_return;
  const PlayerData* data = engine::FindExisting<PlayerData>();
  float length = kFall;
  // With level5 at 4 the glide takes 0.3 s; from 10 up nothing is left and the bolt is put in
  // place at once.
  if (data != nullptr && data->skill5 == 1) length = kFall - 0.05f * data->level5;
  const engine::Vec3 from = transform().position();
  // Read once, so a target that moves later is not followed; z is never changed.
  const float toX = body->transform.position().x;
  // The loop below would not run for such a length and would leave the bolt where it started.
  if (!(length > 0)) {
    transform().SetPosition({toX, 0, from.z});
    co_return;
  }
  for (float t = 0; t < length;) {
    co_await engine::NextFrame();
    t += engine::Time::deltaTime();
    // Capping at 1 makes the last frame land exactly on the goal, even when it overshoots the
    // time.
    const float k = t >= length ? 1 : t / length;
    // Half the time covers a quarter of the way, so the fall speeds up toward the end.
    const float eased = k * k;
    transform().SetPosition({from.x + (toX - from.x) * eased, from.y * (1 - eased), from.z});
  }
}

void RevGolemBolt::Burst(engine::Vec3 at, engine::GameObject* struck) {
  // Once: whichever comes first, the explosion or the hit, ends it.
  done_ = true;
  // Otherwise the pending Explode could go off in a copy already taken from the pool again.
  CancelInvoke();
  ObjectPooler::SpawnFromPool("MeteoExp", at + engine::Vec3{0, 1, 0});
  CameraMovement::Instance().OnShakeCamera(0.5f, 0.5f);
  if (struck != nullptr) shots::Hit(*struck, dmg);
  gameObject().SetActive(false);
}

void RevGolemBolt::Explode() {
  if (!done_) Burst(transform().position(), nullptr);
}

void RevGolemBolt::OnTriggerEnter(engine::Collider& other) {
  // Two monsters touched in the same step still give one burst and one hit.
  if (done_ || !shots::IsMonster(other.gameObject())) return;
  Burst(other.transform().position(), &other.gameObject());
}

}  // namespace game
