#pragma once
// The title scene's camera. When it is created it opens the save store, the
// only place in the game that does; every later scene relies on it. A quit
// from the title flushes the store. While the title runs it shakes now and
// then and zooms its view in while it turns the sky.
#include "platform/runtime/component.h"
#include "platform/runtime/math.h"
#include "platform/runtime/ref.h"
#include "platform/runtime/routine.h"

namespace engine {
class Camera;
class Sky;
}  // namespace engine

namespace game {

class camera : public engine::Component {
 public:
  // Cached waits: game time, then real time.
  static constexpr float delay = 2.0f;
  static constexpr float Delay100 = 1.0f;
  static constexpr float Delay1 = 0.02f;

  // The view it zooms (set when the scene is built).
  engine::Ref<engine::Camera> uiCamera;
  // The sky it turns while it zooms.
  engine::Ref<engine::Sky> sky;

  // The running shake: real seconds left, and its radius.
  float shakeTime = 0;
  float shakeIntensity = 0;

  // Shakes for `time` seconds of real time inside a sphere of radius
  // `intensity`, replacing a running shake, then returns to where it stood.
  void OnShakeCamera(float time, float intensity);

  // ---- engine hooks ----
  void OnCreate() override;
  void Start() override;
  void OnAppQuit() override;

 private:
  engine::Routine Shakes();
  engine::Routine Shake();
  engine::Routine Zoom();

  engine::RoutineHandle shake_;
  bool shaking_ = false;
  engine::Vec3 rest_{};
};

}  // namespace game
