/*
 * Drives the trap as a chain of short routines, each starting the next by name as its last step:
 * Go rests once, then Alarm, Core and LaserOff follow each other in a ring. The names must match
 * those registered in Methods.
 */
#include "enemies/hazards/Laser.h"

#include "core/camera/CameraMovement.h"
#include "core/record/PlayerData.h"
#include "platform/runtime/engine.h"

namespace game {

void Laser::Methods(engine::MethodTable& t) {
  t.Routine("Go", &Laser::Go);
  t.Routine("Alarm", &Laser::Alarm);
  t.Routine("Core", &Laser::Core);
  t.Routine("LaserOff", &Laser::LaserOff);
}

namespace {

engine::GameObject* Child(engine::GameObject& root, int index) {
  return root.transform.childCount() > index ? &root.transform.GetChild(index)->gameObject() : nullptr;
}

}  // namespace

void Laser::OnEnable() {
  // Set before Go starts, which waits on it; a later change of attackTime counts from the next
  // enabling.
  delay2 = engine::WaitSeconds(attackTime);
  StartRoutine(engine::Name("Go"));
  LaserEffect = Child(gameObject(), 1);
  LaserCore = Child(gameObject(), 2);
  const PlayerData* data = engine::FindExisting<PlayerData>();
  Player = data != nullptr ? data->Player.get() : nullptr;
}

void Laser::Aim() {
  const engine::GameObject* hero = Player.get();
  if (hero == nullptr) return;
  const engine::Vec3 at = hero->transform.position();
  targetPosition = {at.x, 2, at.z};
  transform().LookAt(targetPosition);
}

engine::Routine Laser::Go() {
  co_await delay2;
  StartRoutine(engine::Name("Alarm"));
}

engine::Routine Laser::Alarm() {
  for (int i = 0; i < 3; ++i) {
    if (i > 0) co_await delay;
    // Aimed anew at 0, 1 and 2 s; the core beam comes at 3 s, so the hero has 1 s to leave the
    // last line.
    Aim();
    engine::ShowIfAlive(LaserEffect, true);
    co_await delay;
    engine::ShowIfAlive(LaserEffect, false);
  }
  StartRoutine(engine::Name("Core"));
}

engine::Routine Laser::Core() {
  co_await delay;
  CameraMovement::Instance().OnShakeCamera(0.5f, 0.5f);
  engine::ShowIfAlive(LaserCore, true);
  StartRoutine(engine::Name("LaserOff"));
}

engine::Routine Laser::LaserOff() {
  co_await delay;
  engine::ShowIfAlive(LaserEffect, false);
  engine::ShowIfAlive(LaserCore, false);
  co_await delay2;
  StartRoutine(engine::Name("Alarm"));
}

}  // namespace game
