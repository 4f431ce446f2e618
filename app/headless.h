#pragma once
// The headless runner: plays the game with no window, as fast as the machine
// allows, fed by an input script, printing what the player would see.
#include <iosfwd>

#include "app/options.h"

namespace app {

// Runs to the end of the script plus one second (or --frames / --seconds).
// Returns the process exit code: 0 done, 2 a bad script or flag, 3 a script
// line naming nothing, 4 a failed screenshot.
int RunHeadless(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace app
