/*
 * Supplies the shared steps of the hero's shots: launch and steering both end in Steer, which
 * writes the rigid body's velocity, and HomingDirection gives the homing shots a direction to pass
 * to it. Damage and tags go through Hit and IsMonster, so all shots agree on what an enemy is.
 */
#include "hero/projectiles/ShotRules.h"

#include "core/pool/ObjectPooler.h"
#include "core/record/PlayerData.h"
#include "hero/DamageSetArgs.h"
#include "hero/Messages.h"
#include "hero/PlayerTargeting.h"
#include "platform/runtime/engine.h"
#include "platform/world/collider.h"
#include "platform/world/rigid_body.h"

namespace game::shots {

float SpeedFactor() {
  const PlayerData* data = engine::FindExisting<PlayerData>();
  if (data == nullptr || data->skill6 != 1) return 1;
  // At level6 3 the factor is 1.6.
  return 1 + 0.2f * data->level6;
}

void Launch(engine::Component& shot, float speed) { Steer(shot, shot.transform().forward(), speed); }

// Height is dropped and the rest scaled to length 1: direction (3, 9, 4) at speed 10 becomes
// velocity (6, 0, 8). A direction with almost no ground part stops the shot, as dividing by its
// length would blow up.
void Steer(engine::Component& shot, engine::Vec3 direction, float speed) {
  engine::RigidBody* body = shot.GetComponent<engine::RigidBody>();
  if (body == nullptr) return;
  engine::Vec3 flat{direction.x, 0, direction.z};
  const float length = flat.Length();
  flat = length < 1e-5f ? engine::Vec3{} : flat * (1 / length);
  body->SetVelocity(flat * speed);
}

void Return(engine::Component& shot) {
  ObjectPooler::ReturnToPool(shot.gameObject());
  // A call left pending would fire in the copy's next flight.
  shot.CancelInvoke();
}

bool IsMonster(const engine::GameObject& object) { return object.CompareTag("Monster"); }

void Hit(engine::GameObject& target, float amount) { target.SendMessage(msg::DamageSet, DamageSetArgs::Hero(amount)); }

void Spark(const char* tag, const engine::Collider& struck) {
  ObjectPooler::SpawnFromPool(tag, struck.transform().position() + engine::Vec3{0, 1, 0});
}

engine::Vec3 HomingDirection(engine::Vec3 from) {
  const PlayerTargeting* targeting = engine::FindExisting<PlayerTargeting>();
  if (targeting == nullptr) return {};
  const engine::GameObject* best = nullptr;
  const engine::GameObject* first = nullptr;
  float bestDistance = kHomingReach;
  const int n = static_cast<int>(targeting->MonsterList.size());
  for (int i = 0; i < n; ++i) {
    // Destroyed entries are passed over, not aimed at.
    const engine::GameObject* body = targeting->BodyOf(i);
    if (body == nullptr) continue;
    if (first == nullptr) first = body;
    const float d = engine::Vec3::Distance(from, body->transform.position());
    // Range and nearness use the full distance, height included, though the result is flat. Bodies
    // at 18, 12 and 9 units give the one at 9; at 30 and 18 both are out of reach, so the first
    // listed, at 30, is used.
    if (d <= kHomingReach && (best == nullptr || d < bestDistance)) {
      best = body;
      bestDistance = d;
    }
  }
  if (best == nullptr) best = first;
  if (best == nullptr) return {};
  const engine::Vec3 to = best->transform.position() - from;
  engine::Vec3 flat{to.x, 0, to.z};
  const float length = flat.Length();
  return length < 1e-5f ? engine::Vec3{} : flat * (1 / length);
}

}  // namespace game::shots
