#pragma once
// Starts programs with posix_spawnp: no shell, the arguments reach the program
// exactly as given, and only the standard input, output and error are passed
// on (every other descriptor is closed in the child). The child is reaped by a
// small detached thread so that no zombie is left behind; the game never waits for it.
#include "platform/device/process_launcher.h"

namespace engine {

class PosixSpawnLauncher : public ProcessLauncher {
 public:
  bool Launch(const std::string& program, const std::vector<std::string>& args) override;
};

}  // namespace engine
