#pragma once
// The desktop program: a resizable window that keeps the game's 9:16 view
// with black bars, the left mouse button as the touch, Escape and the right
// mouse button as the device's back key.
#include "app/options.h"

namespace app {

int RunWindow(const Options& options);

}  // namespace app
