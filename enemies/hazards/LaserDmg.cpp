/*
 * Answers the hero's entry into the trigger by switching off his navigation agent, lowering his
 * hit points and spawning a spark 1 unit above his position.
 */
#include "enemies/hazards/LaserDmg.h"

#include "core/pool/ObjectPooler.h"
#include "core/record/PlayerData.h"
#include "hero/PlayerMovement.h"
#include "platform/runtime/engine.h"
#include "platform/world/collider.h"
#include "platform/world/nav_agent.h"

namespace game {

void LaserDmg::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject& body = other.gameObject();
  if (!body.CompareTag("Player")) return;
  if (PlayerMovement* movement = engine::FindExisting<PlayerMovement>()) {
    if (engine::NavAgent* agent = movement->agent.get()) agent->SetEnabled(false);
  }
  // At 200 maximum hit points an entry costs 10, however many are left.
  if (PlayerData* data = engine::FindExisting<PlayerData>()) data->currentHp -= kShare * data->maxHp;
  ObjectPooler::SpawnFromPool("Hit", body.transform.position() + engine::Vec3{0, 1, 0});
}

}  // namespace game
