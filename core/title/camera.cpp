#include "core/title/camera.h"

#include "core/record/SaveFolder.h"
#include "state/SaveStore.h"
#include "platform/runtime/engine.h"
#include "platform/world/sky.h"
#include "platform/runtime/random.h"
#include "platform/runtime/time.h"
#include "platform/world/camera.h"

namespace game {

void camera::OnCreate() { OpenSave(); }

// Quitting from the title writes what is still pending, such as the
// language a first start settled on.
void camera::OnAppQuit() {
  if (SaveStore::IsLoaded()) SaveStore::Flush();
}

void camera::Start() {
  StartRoutine(Shakes());
  StartRoutine(Zoom());
}

engine::Routine camera::Shakes() {
  co_await engine::WaitSeconds(delay);
  OnShakeCamera(1.5f, 0.01f);
  while (true) {
    co_await engine::WaitSeconds(delay);
    OnShakeCamera(0.5f, 0.01f);
  }
}

void camera::OnShakeCamera(float time, float intensity) {
  shakeTime = time;
  shakeIntensity = intensity;
  StopRoutine(shake_);
  // A replaced shake returns to the place the first one started from.
  if (!shaking_) rest_ = transform().position();
  shake_ = StartRoutine(Shake());
}

engine::Routine camera::Shake() {
  shaking_ = true;
  while (shakeTime > 0) {
    transform().SetPosition(rest_ + engine::Random::InsideUnitSphere() * shakeIntensity);
    shakeTime -= engine::Time::unscaledDeltaTime();
    co_await engine::NextFrame();
  }
  transform().SetPosition(rest_);
  shaking_ = false;
}

engine::Routine camera::Zoom() {
  co_await engine::WaitRealtime(Delay100);
  // In hundredths, so that the zoom stops exactly at 1.48.
  int value = 298;
  int size = 298;
  if (engine::Camera* view = uiCamera.get()) view->orthographicSize = size / 100.0f;
  while (true) {
    if (engine::Sky* s = sky.get()) s->SetFloat("_Rotation", value / 100.0f);
    value -= 2;
    if (value + 2 >= 150) {
      size -= 2;
      if (engine::Camera* view = uiCamera.get()) view->orthographicSize = size / 100.0f;
    }
    co_await engine::WaitRealtime(Delay1);
  }
}

}  // namespace game
