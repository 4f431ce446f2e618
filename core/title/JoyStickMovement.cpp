/*
 * Takes the hero's animator at the start and samples the first touch in each physics step.
 */
#include "core/title/JoyStickMovement.h"

#include "platform/device/services.h"
#include "platform/runtime/engine.h"
#include "platform/world/animator.h"

namespace game {

JoyStickMovement& JoyStickMovement::Instance() { return engine::FindOrCreate<JoyStickMovement>(); }

void JoyStickMovement::Start() {
  if (engine::GameObject* hero = engine().FindObjectWithTag("Player")) anim = hero->GetComponent<engine::Animator>();
}

void JoyStickMovement::PhysicsStep() {
  const engine::Input& input = *engine::Services::Get().input;
  if (input.TouchCount() == 0) return;
  engine::Touch first = input.GetTouch(0);
  // Only the Began phase writes, so a drag or a release leaves the point as it was.
  if (first.phase == engine::TouchPhase::Began) touchStart = {first.x, first.y};
}

}  // namespace game
