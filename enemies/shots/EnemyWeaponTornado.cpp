#include "enemies/shots/EnemyWeaponTornado.h"

#include "core/record/PlayerData.h"
#include "enemies/shots/EnemyShotRules.h"
#include "hero/Messages.h"
#include "hero/PlayerTargeting.h"
#include "platform/runtime/engine.h"
#include "platform/world/collider.h"
#include "platform/world/rigid_body.h"

namespace game {

void EnemyWeaponTornado::Methods(engine::MethodTable& t) {
  t.Method(msg::Damage, &EnemyWeaponTornado::Damage);
  t.Method("DeactiveDelay", &EnemyWeaponTornado::DeactiveDelay);
}

void EnemyWeaponTornado::OnEnable() {
  Rb = GetComponent<engine::RigidBody>();
  playerData = engine::FindExisting<PlayerData>();
  playerTargeting = engine::FindExisting<PlayerTargeting>();
  NewDir = transform().forward();
  enemy_shots::Launch(*this, kSpeed * enemy_shots::SlowFactor());
  StartRoutine(direction());
  Invoke(engine::Name("DeactiveDelay"), kLifetime);
}

void EnemyWeaponTornado::OnDisable() { enemy_shots::Return(*this); }

void EnemyWeaponTornado::DeactiveDelay() { gameObject().SetActive(false); }

std::optional<engine::Vec3> EnemyWeaponTornado::ResultDir() const {
  const engine::Vec3 from = transform().position();
  std::optional<engine::Vec3> aim;
  const PlayerTargeting* targeting = playerTargeting.get();
  if (targeting == nullptr || targeting->PlayerListInRoom.empty()) {
    const PlayerData* data = playerData.get();
    const engine::GameObject* hero = data != nullptr ? data->Player.get() : nullptr;
    if (hero != nullptr) aim = hero->transform.position();
  } else {
    float best = 500;
    for (const engine::Ref<engine::GameObject>& member : targeting->PlayerListInRoom) {
      const engine::GameObject* object = member.get();
      if (object == nullptr) continue;
      // Its second child where it has one (the hero's, a captain's); a plain
      // ally has none and is aimed at itself, or the storm would never
      // seek the army out.
      const engine::Vec3 at = object->transform.childCount() >= 2 ? object->transform.GetChild(1)->position()
                                                                  : object->transform.position();
      const float d = engine::Vec3::Distance(from, at);
      if (d <= kReach && d < best) {
        best = d;
        aim = at;
      }
    }
  }
  if (!aim) return std::nullopt;
  // It sweeps the ground: the aim is taken in the ground plane.
  engine::Vec3 to = *aim - from;
  to.y = 0;
  const float length = to.Length();
  return length <= 0.00001f ? engine::Vec3{} : to * (1 / length);
}

engine::Routine EnemyWeaponTornado::direction() {
  while (true) {
    co_await delay;
    const std::optional<engine::Vec3> dir = ResultDir();
    // Nobody within reach: it keeps its course and its phase to the end.
    if (!dir) co_return;
    NewDir = *dir * kSpeed;
    if (engine::RigidBody* body = Rb.get()) body->SetVelocity(NewDir);
    active = !active;
  }
}

void EnemyWeaponTornado::OnTriggerStay(engine::Collider& other) {
  engine::GameObject& object = other.gameObject();
  if (object.CompareTag("Player") || (active && object.CompareTag("Summon"))) enemy_shots::Strike(object, dmg);
}

}  // namespace game
