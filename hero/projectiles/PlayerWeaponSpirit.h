#pragma once
// The spirit bullet ("Potato2", weapon skills 3 and 7): flies at 20 (times
// the launch factor) and every 0.5 s turns toward the homing point at 20;
// lives 1 + 0.2 x the weapon skill's level seconds with the hero's damage.
// It passes through enemies, hitting each once per entry with a spark.
#include "platform/runtime/component.h"
#include "platform/runtime/math.h"
#include "platform/runtime/ref.h"
#include "platform/runtime/routine.h"

namespace engine {
class RigidBody;
}

namespace game {

class PlayerData;
class PlayerTargeting;

class PlayerWeaponSpirit : public engine::Component {
 public:
  static void Methods(engine::MethodTable& t);
  static constexpr float kSpeed = 20;

  engine::Ref<engine::RigidBody> Rb;
  engine::Vec3 NewDir{};
  float dmg = 0;
  engine::Ref<PlayerData> playerData;
  engine::Ref<PlayerTargeting> playerTargeting;

  void DeactiveDelay();
  engine::Routine Homing();

  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  engine::WaitSeconds Delay{0.5f};
};

}  // namespace game
