#pragma once
// Command-line flags of the game program.
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
  std::string saveDir;            // --save-dir DIR
  std::optional<unsigned> seed;   // --seed N
  std::optional<int> language;    // --lang ko|en (first start only): 0 Korean, 1 English
  bool headless = false;          // --headless
  std::optional<long> frames;     // --frames N
  std::optional<double> seconds;  // --seconds S
  double frameDelta = 1.0 / 60.0; // --frame-dt S
  std::string script;             // --script FILE
  std::string screenshot;         // --screenshot FILE
  double screenshotAt = 0;        // --at S
  int width = 540, height = 960;  // --size WxH (window, or the headless screenshot)
  bool showVersion = false;       // --version
  bool showHelp = false;          // --help
  bool checkData = false;         // --check-data: check every table and exit
  // Flags passed on to the settings (--settings, --set).
  std::vector<std::string> settingsArgs;
};

struct ParsedOptions {
  Options options;
  std::string error;
  bool ok() const { return error.empty(); }
};

ParsedOptions ParseOptions(int argc, const char* const* argv);
std::string HelpText();

// Overwrites the value of every `--set save.key=...` in the program's own
// arguments (once they are parsed), so that the key does not stay in the
// process list (/proc/PID/cmdline) for the whole run. Returns whether one was
// there.
bool HideSecrets(int argc, char** argv);

}  // namespace app
