#pragma once
// Starting a helper program (xdg-open, notify-send) with an argument list,
// never through a shell. Headless builds and tests use RecordingLauncher;
// the desktop uses PosixSpawnLauncher.
#include <string>
#include <vector>

namespace engine {

class ProcessLauncher {
 public:
  virtual ~ProcessLauncher() = default;
  // `program` is looked up on PATH; `args` are passed as they are (argv[1..]).
  // Returns false when the program could not be started.
  virtual bool Launch(const std::string& program, const std::vector<std::string>& args) = 0;
};

}  // namespace engine
