#pragma once
// The part of the window the game draws into: the game camera's 9:16
// letterbox (bars above and below on narrower screens, at the sides on wider
// ones), in screen pixels with the origin bottom-left.
#include "platform/ui/ui_box.h"

namespace engine {

// A screen of zero or negative size gives an empty box at the origin.
UiBox LetterboxViewport(float screenWidth, float screenHeight);

}  // namespace engine
