/*
 * Drives a pooled bolt by setting its velocity once at each activation and ending it by switching
 * its object off. An enemy, a wall and the timed DeactiveDelay all end in SetActive(false), so
 * OnDisable is the single place that hands the bolt back to its pool.
 */
#include "army/shots/RevSlowBolt.h"

#include "core/record/PlayerData.h"
#include "hero/DamageSetArgs.h"
#include "hero/Messages.h"
#include "hero/projectiles/ShotRules.h"
#include "platform/runtime/game_object.h"
#include "platform/world/collider.h"
#include "platform/world/collision.h"
#include "platform/world/rigid_body.h"

namespace game {

void RevSlowBolt::Methods(engine::MethodTable& t) {
  t.Method(msg::Damage, &RevSlowBolt::Damage);
  t.Method("DeactiveDelay", &RevSlowBolt::DeactiveDelay);
}

void RevSlowBolt::OnEnable() {
  rb = GetComponent<engine::RigidBody>();
  const PlayerData& player = PlayerData::Instance();
  float speed = kSpeed;
  // With skill5 at 1 and level5 at 3 the factor is 1.6, so the bolt flies at 16.
  if (player.skill5 == 1) speed *= 1 + 0.2f * player.level5;
  if (engine::RigidBody* body = rb.get()) body->SetVelocity(transform().forward() * speed);
  Invoke(engine::Name("DeactiveDelay"), kLifetime);
}

void RevSlowBolt::OnDisable() { shots::Return(*this); }

void RevSlowBolt::DeactiveDelay() { gameObject().SetActive(false); }

void RevSlowBolt::Hit(engine::GameObject& other) {
  // The first contact switches the bolt off, so a second one arriving afterwards deals no damage.
  if (!gameObject().activeSelf()) return;
  if (other.CompareTag("Monster")) {
    other.SendMessage(msg::DamageSet, DamageSetArgs::Ally(dmg));
    gameObject().SetActive(false);
  } else if (other.CompareTag("Wall")) {
    gameObject().SetActive(false);
  }
}

void RevSlowBolt::OnCollisionEnter(const engine::Collision& collision) {
  if (collision.gameObject != nullptr) Hit(*collision.gameObject);
}

void RevSlowBolt::OnTriggerEnter(engine::Collider& other) { Hit(other.gameObject()); }

}  // namespace game
