#pragma once
// The largest rectangle of a fixed aspect ratio (width / height) centred on
// the screen: the part of the window the game draws into, with bars on the
// two other sides.
#include "platform/ui/ui_box.h"

namespace engine {

constexpr float kPortraitAspect = 9.0f / 16.0f;

// In screen pixels, origin bottom-left. A screen of zero or negative size
// gives an empty box at the origin.
UiBox LetterboxViewport(float screenWidth, float screenHeight, float aspect = kPortraitAspect);

}  // namespace engine
