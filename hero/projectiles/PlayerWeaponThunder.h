#pragma once
// The thunder bolt ("PotatoThunder", spirit kind 9 and the allied dwarf):
// flies at 70 (times the launch factor) for 1 s with the damage it is sent
// (the hero's until then). It passes through enemies, hitting each once per
// entry and knocking its body back along the bolt's direction.
#include "platform/runtime/component.h"
#include "platform/runtime/math.h"
#include "platform/runtime/ref.h"

namespace engine {
class RigidBody;
}

namespace game {

class PlayerData;
class PlayerTargeting;

class PlayerWeaponThunder : public engine::Component {
 public:
  static void Methods(engine::MethodTable& t);
  static constexpr float kSpeed = 70;
  static constexpr float kLifetime = 1;
  static constexpr float kKnockBack = 5;

  engine::Ref<engine::RigidBody> Rb;
  engine::Vec3 NewDir{};
  float dmg = 0;
  engine::Ref<PlayerData> playerData;
  engine::Ref<PlayerTargeting> playerTargeting;

  void Damage(float amount) { dmg = amount; }
  void DeactiveDelay();

  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
