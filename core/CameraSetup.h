#pragma once
// The world scene's camera: the camera object with its follow, fades and
// letterbox, and the full-screen fade images above the HUD.
#include "platform/runtime/engine.h"

namespace game {

class CameraMovement;

// Adds the camera object ("Main Camera": Camera, CameraResolution,
// CameraMovement) and a top canvas with the fade images to the scene being
// built. The camera follows the object tagged "Player" when there is one;
// the HUD builder sets `canvas`, `buttons` and `options`, the hero's
// builder `soldier` and `Player` when the hero comes later.
CameraMovement& BuildCamera(engine::Engine& engine);

}  // namespace game
