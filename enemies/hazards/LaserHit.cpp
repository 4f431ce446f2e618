/*
 * Turns lasting contact with the hero into a steady drain, with trigger and solid contacts both
 * ending in Drain.
 */
#include "enemies/hazards/LaserHit.h"

#include "core/record/PlayerData.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/time.h"
#include "platform/world/collider.h"
#include "platform/world/collision.h"

namespace game {

void LaserHit::Drain(const engine::GameObject& body) {
  if (!body.CompareTag("Player")) return;
  if (record_.get() == nullptr) record_ = engine::FindExisting<PlayerData>();
  // Scaled by the step length: 30 a second at a 0.02 s step takes 0.6 each time.
  if (PlayerData* data = record_.get()) data->currentHp -= engine::Time::fixedDeltaTime() * static_cast<float>(TrapDmg);
}

void LaserHit::OnTriggerStay(engine::Collider& other) { Drain(other.gameObject()); }

void LaserHit::OnCollisionStay(const engine::Collision& collision) {
  if (collision.gameObject != nullptr) Drain(*collision.gameObject);
}

}  // namespace game
