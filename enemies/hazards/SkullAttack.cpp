/*
 * Runs the trap as a ring of routines started by name: Go rests once, then Alarm blinks the mark,
 * Core shows the skull and LaserOff hides it, rests and starts Alarm again. The parts are looked
 * up by child index, so their order under the trap matters.
 */
#include "enemies/hazards/SkullAttack.h"

#include "core/camera/CameraMovement.h"
#include "core/sound/SoundManager.h"

namespace game {

void SkullAttack::Methods(engine::MethodTable& t) {
  t.Routine("Go", &SkullAttack::Go);
  t.Routine("Alarm", &SkullAttack::Alarm);
  t.Routine("Core", &SkullAttack::Core);
  t.Routine("LaserOff", &SkullAttack::LaserOff);
}

namespace {

engine::GameObject* Child(engine::GameObject& root, int index) {
  return root.transform.childCount() > index ? &root.transform.GetChild(index)->gameObject() : nullptr;
}

}  // namespace

void SkullAttack::OnEnable() {
  delay2 = engine::WaitSeconds(attackTime);
  Danger = Child(gameObject(), 0);
  Skull = Child(gameObject(), 1);
  StartRoutine(engine::Name("Go"));
}

engine::Routine SkullAttack::Go() {
  co_await delay2;
  co_await delay2;
  StartRoutine(engine::Name("Alarm"));
}

engine::Routine SkullAttack::Alarm() {
  for (int i = 0; i < 3; ++i) {
    // The first blink needs no pause before it: the mark comes on at 0, 1 and 2 s for 0.5 s each,
    // and the skull appears at 3 s.
    if (i > 0) {
      engine::ShowIfAlive(Danger, false);
      co_await delay;
    }
    engine::ShowIfAlive(Danger, true);
    co_await delay;
  }
  engine::ShowIfAlive(Danger, false);
  StartRoutine(engine::Name("Core"));
}

engine::Routine SkullAttack::Core() {
  co_await delay;
  CameraMovement::Instance().OnShakeCamera(0.3f, 0.3f);
  engine::ShowIfAlive(Skull, true);
  StartRoutine(engine::Name("LaserOff"));
}

engine::Routine SkullAttack::LaserOff() {
  co_await delay20;
  engine::ShowIfAlive(Danger, false);
  engine::ShowIfAlive(Skull, false);
  CameraMovement::Instance().OnShakeCamera(0.3f, 0.3f);
  SoundManager::instance().SFXPlay("clip", clip);
  // With attackTime 2 this rest is 4 s, which makes a full round 8 s.
  co_await delay2;
  co_await delay2;
  StartRoutine(engine::Name("Alarm"));
}

}  // namespace game
