#pragma once
// The spirit bullet ("Potato2", weapon skills 3 and 7): flies at 20 (times
// the launch factor) and every 0.5 s turns toward the homing point at 20;
// lives 1 + 0.2 x the weapon skill's level seconds with the hero's damage.
// It passes through enemies, hitting each once per entry with a spark.
#include "hero/projectiles/HeroShot.h"
#include "platform/runtime/routine.h"

namespace game {

class PlayerWeaponSpirit : public HeroShot {
 public:
  static void Methods(engine::MethodTable& t);
  static constexpr float kSpeed = 20;

  PlayerWeaponSpirit() : HeroShot({.speed = kSpeed, .herosDamage = true}) {}

  engine::Routine Homing();

  void OnTriggerEnter(engine::Collider& other) override;

 protected:
  void Launched() override;

 private:
  engine::WaitSeconds Delay{0.5f};
};

}  // namespace game
