#pragma once
// The headless runner: plays the game with no window, as fast as the machine
// allows, fed by an input script, printing what the player would see.
#include <iosfwd>

#include "app/options.h"

namespace app {

class GameHost;
struct ScriptCommand;

// Runs to the end of the script plus one second (or --frames / --seconds).
// Returns the process exit code: 0 done, 2 a bad script or flag, 3 a script
// line naming nothing, 4 a failed screenshot.
int RunHeadless(const Options& options, std::ostream& out, std::ostream& err);

// Carries out one script command on the host's current frame (after its
// BeginFrame). Returns 0, or the exit code the run stops with (3: a tap on a
// widget that is not on screen, told on `err` with the line).
int RunCommand(GameHost& host, const ScriptCommand& command, std::ostream& err);

}  // namespace app
