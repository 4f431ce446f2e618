/*
 * Drops a meteor by moving its transform from a routine instead of giving it a velocity. OnEnable
 * starts Fall and arms two timers, and then either Eff or a touch ends it, whichever comes first.
 * Both check activeSelf, blast and switch off, and OnDisable then returns the shot and cancels the
 * remaining timers.
 */
#include "enemies/shots/GolemBolt.h"

#include "core/camera/CameraMovement.h"
#include "core/pool/ObjectPooler.h"
#include "core/record/PlayerData.h"
#include "enemies/shots/EnemyShotRules.h"
#include "hero/Messages.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/time.h"
#include "platform/world/collider.h"
#include "platform/world/collision.h"
#include "platform/world/rigid_body.h"

namespace game {

void GolemBolt::Methods(engine::MethodTable& t) {
  t.Method(msg::Damage, &GolemBolt::Damage);
  t.Method("Eff", &GolemBolt::Eff);
  t.Method("DeactiveDelay", &GolemBolt::DeactiveDelay);
}

void GolemBolt::OnEnable() {
  rb = GetComponent<engine::RigidBody>();
  playerData = engine::FindExisting<PlayerData>();
  const bool slowed = enemy_shots::Slowed();
  // Slowed() is true only when a PlayerData exists, so level5 is read only then. Level 4 gives a
  // fall of 0.7 s, ahead of the 0.8 s blast.
  const float length = slowed ? kFall + 0.05f * playerData->level5 : kFall;
  StartRoutine(Fall(length));
  Invoke(engine::Name("Eff"), slowed ? kSlowBlast : kBlast);
  Invoke(engine::Name("DeactiveDelay"), kLifetime);
}

void GolemBolt::OnDisable() { enemy_shots::Return(*this); }

void GolemBolt::DeactiveDelay() { gameObject().SetActive(false); }

engine::Routine GolemBolt::Fall(float length) {
  const PlayerData* data = playerData.get();
  const engine::GameObject* hero = data != nullptr ? data->Player.get() : nullptr;
  const engine::Vec3 from = transform().position();
  // The hero's x is read once, before the first wait, so the meteor does not follow him; with no
  // hero it falls straight down.
  const float toX = hero != nullptr ? hero->transform.position().x : from.x;
  for (float t = 0; t < length;) {
    co_await engine::NextFrame();
    t += engine::Time::deltaTime();
    // Clamped to 1 so that the last frame lands exactly on the target x and y = 0. From height 15,
    // half the time gives eased 0.25 and y = 11.25.
    const float k = t >= length ? 1 : t / length;
    const float eased = k * k;
    transform().SetPosition({from.x + (toX - from.x) * eased, from.y * (1 - eased), from.z});
  }
}

void GolemBolt::Blast() {
  ObjectPooler::SpawnFromPool("MeteoExp", transform().position() + engine::Vec3{0, 1, 0});
  CameraMovement::Instance().OnShakeCamera(0.5f, 0.5f);
}

void GolemBolt::Eff() {
  if (!gameObject().activeSelf()) return;
  Blast();
  gameObject().SetActive(false);
}

void GolemBolt::Touch(engine::GameObject& other) {
  // One contact may arrive both as a collision and as a trigger; once the first has switched the
  // meteor off, the second is ignored.
  if (!gameObject().activeSelf() || !enemy_shots::IsVictim(other)) return;
  Blast();
  enemy_shots::Strike(other, dmg);
  gameObject().SetActive(false);
}

void GolemBolt::OnCollisionEnter(const engine::Collision& collision) {
  if (collision.gameObject != nullptr) Touch(*collision.gameObject);
}

void GolemBolt::OnTriggerEnter(engine::Collider& other) { Touch(other.gameObject()); }

}  // namespace game
