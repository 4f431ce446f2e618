#pragma once
// The world scene's camera: the camera object with its follow, fades and
// letterbox, and the full-screen fade images above the HUD.
#include "platform/runtime/engine.h"

namespace game {

class CameraMovement;

// Adds the camera object ("Main Camera": Camera, CameraResolution,
// CameraMovement) and a top canvas with the fade images to the scene being
// built. The camera follows the object tagged "Player" when there is one,
// so the hero is built first. `canvas`, `buttons` and `options` stay empty
// until the HUD has those groups; the room fade and the looks skip what is
// empty.
CameraMovement& BuildCamera(engine::Engine& engine);

}  // namespace game
