/*
 * Holds the stateless helpers that the shot components call from OnEnable, OnDisable and their
 * touch handlers, reading the hero's record afresh on each call.
 */
#include "enemies/shots/EnemyShotRules.h"

#include <algorithm>

#include "core/pool/ObjectPooler.h"
#include "core/record/PlayerData.h"
#include "enemies/EnemySpawn.h"
#include "hero/Messages.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/random.h"
#include "platform/world/rigid_body.h"

namespace game::enemy_shots {

int Layer() { return EnemyTemplates::kEnemyAttackLayer; }

bool Slowed() {
  // Without a PlayerData the option counts as off, so a true result also tells callers that the
  // record exists.
  const PlayerData* data = engine::FindExisting<PlayerData>();
  return data != nullptr && data->skill5 == 2;
}

float SlowFactor() {
  if (!Slowed()) return 1;
  // At level5 = 3 the factor is 0.7, so a laser of speed 15 leaves at 10.5.
  return std::max(0.0f, 1 - 0.1f * engine::FindExisting<PlayerData>()->level5);
}

bool IsVictim(const engine::GameObject& object) { return object.CompareTag("Player") || object.CompareTag("Summon"); }

bool EvasionLands() {
  const int a = engine::Random::Range(0, 100);
  const PlayerData* data = engine::FindExisting<PlayerData>();
  // With avoid at 20, draws 0 to 20 evade and 21 to 99 land.
  return data == nullptr || data->avoid < static_cast<float>(a);
}

void Launch(engine::Component& shot, float speed) {
  if (engine::RigidBody* body = shot.GetComponent<engine::RigidBody>())
    body->SetVelocity(shot.transform().forward() * speed);
}

void Strike(engine::GameObject& target, float dmg) { target.SendMessage(msg::DMG, dmg); }

void Spark(const char* tag, const engine::GameObject& struck) {
  ObjectPooler::SpawnFromPool(tag, struck.transform.position() + engine::Vec3{0, 1, 0});
}

void Return(engine::Component& shot) {
  ObjectPooler::ReturnToPool(shot.gameObject());
  // A shot can end before its timer fires; a call left pending could switch off the object's next
  // use too early.
  shot.CancelInvoke();
}

}  // namespace game::enemy_shots
