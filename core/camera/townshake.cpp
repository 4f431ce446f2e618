/*
 * Alternates between starting a short camera shake and counting down a pause while the player's
 * collider stays inside.
 */
#include "core/camera/townshake.h"

#include "core/camera/CameraMovement.h"
#include "platform/runtime/time.h"
#include "platform/world/collider.h"

namespace game {

void townshake::OnTriggerStay(engine::Collider& other) {
  if (!other.CompareTag("Player")) return;
  if (!shaking) {
    CameraMovement::Instance().OnShakeCamera(kShakeTime, kShakeRadius);
    shaking = true;
    return;
  }
  // Counts only in steps after the one that started the shake.
  time -= engine::Time::fixedDeltaTime();
  if (time < 0) {
    shaking = false;
    time = cool;
  }
}

}  // namespace game
