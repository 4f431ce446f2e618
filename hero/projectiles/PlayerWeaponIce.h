#pragma once
// The ice bullet ("PotatoIce", spirit kind 6): flies straight like the basic
// bullet with the damage it is sent; on an enemy it delivers "DamageSet",
// then "Freeze" with its level, and ends; on a wall it sparks and ends.
#include "platform/runtime/component.h"
#include "platform/runtime/math.h"
#include "platform/runtime/ref.h"

namespace engine {
class RigidBody;
}

namespace game {

class PlayerData;
class PlayerTargeting;

class PlayerWeaponIce : public engine::Component {
 public:
  static void Methods(engine::MethodTable& t);
  static constexpr float kSpeed = 30;
  static constexpr float kLifetime = 1.5f;

  engine::Ref<engine::RigidBody> Rb;
  engine::Vec3 NewDir{};
  float dmg = 0;
  float level = 0;
  engine::Ref<PlayerData> playerData;
  engine::Ref<PlayerTargeting> playerTargeting;

  void Damage(float amount) { dmg = amount; }
  void levSet(float value) { level = value; }
  void DeactiveDelay();

  void OnEnable() override;
  void OnDisable() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace game
