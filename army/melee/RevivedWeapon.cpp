/*
 * Ends a thrown object's flight: Start schedules its removal, and a wall hit removes it sooner.
 */
#include "army/melee/RevivedWeapon.h"

#include "core/pool/ObjectPooler.h"
#include "platform/runtime/engine.h"
#include "platform/world/collision.h"
#include "platform/world/rigid_body.h"

namespace game {

void RevivedWeapon::Start() {
  rb = GetComponent<engine::RigidBody>();
  direction = transform().forward();
  // The time limit covers a throw that never meets a wall.
  engine::Engine::Current().Destroy(&gameObject(), 3);
}

void RevivedWeapon::OnCollisionEnter(const engine::Collision& collision) {
  if (!collision.CompareTag("Wall")) return;
  // The spark is spawned first, since its place is read from this object's transform.
  ObjectPooler::SpawnFromPool("RangeHit", transform().position() + engine::Vec3{0, 1, 0}, engine::Quat::Identity());
  if (engine::RigidBody* body = rb.get()) body->SetVelocity({});
  engine::Engine::Current().Destroy(&gameObject());
}

}  // namespace game
