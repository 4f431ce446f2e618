#pragma once
// The dark boss's storm ("EnemyStorm"): starts along its facing at 5 (slowed
// by the slow-down option) and every 0.5 s re-aims at full speed (`direction`)
// and flips `active`; it lasts 6 s. While it overlaps the hero it sends him
// "DMG" (a tenth of the damage it was sent) on every physics step, an ally
// only while `active`. `active` carries over between uses.
#include <optional>

#include "platform/runtime/component.h"
#include "platform/runtime/math.h"
#include "platform/runtime/ref.h"
#include "platform/runtime/routine.h"

namespace engine {
class RigidBody;
}  // namespace engine

namespace game {

class PlayerData;
class PlayerTargeting;

class EnemyWeaponTornado : public engine::Component {
 public:
  static void Methods(engine::MethodTable& t);
  static constexpr float kSpeed = 5;
  static constexpr float kLifetime = 6;
  static constexpr float kReach = 15;

  engine::Ref<engine::RigidBody> Rb;
  engine::Vec3 NewDir{};
  float dmg = 0;
  engine::Ref<PlayerData> playerData;
  int bounceCnt = 0;
  bool go = false;
  bool active = false;
  engine::Ref<PlayerTargeting> playerTargeting;
  engine::WaitSeconds delay{0.5f};

  // Stores a tenth of the shooter's damage.
  void Damage(float value) { dmg = 0.1f * value; }
  void DeactiveDelay();
  engine::Routine direction();
  // The aim: the hero when nobody is listed in the room, else the nearest
  // listed member's second child within kReach; nothing when none is.
  std::optional<engine::Vec3> ResultDir() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerStay(engine::Collider& other) override;
};

}  // namespace game
