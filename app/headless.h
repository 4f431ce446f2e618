#pragma once
// The headless runner: plays the game with no window, as fast as the machine
// allows, fed by an input script, printing what the player would see.
#include <iosfwd>

#include "app/options.h"

namespace app {

class GameHost;
struct ScriptCommand;

// Runs until the script's last line has ended, and one second more (or for
// --frames / --seconds). Returns the process exit code: 0 done, 2 a bad script
// or flag, 3 a script line naming nothing, 4 a failed screenshot, 5 a failed
// check, a wait that ran out, or a run that ended before the script did, 6 a
// scene that failed to build (told on `err` with its cause as it happens).
int RunHeadless(const Options& options, std::ostream& out, std::ostream& err);

// Carries out one script command on the host's current frame (after its
// BeginFrame); a wait's condition is the runner's to test. Returns 0, or the
// exit code the run stops with, told on `err` with the line. Screenshots are
// told on `out`.
int RunCommand(GameHost& host, const ScriptCommand& command, std::ostream& out, std::ostream& err);

}  // namespace app
