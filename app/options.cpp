/*
 * Turns the command line into an Options value, or into a one-line error, and masks a save key
 * left in argv. Parsing reads left to right and stops at the first flag it cannot use; rules that
 * tie two flags together wait until all have been read. The settings flags are not interpreted
 * here but stored in order for the host to apply. Masking writes into argv itself, so it has to
 * follow parsing.
 */
#include "app/options.h"

#include <cctype>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "app/script.h"

namespace app {
namespace {

// A headless run lasts at most as long as a script may: one day, and at most
// as many frames as a day has at 60 a second.
constexpr double kMaxSeconds = ScriptLimits::kMaxSeconds;
// 86400 s times 60 gives 5184000, the number the --frames error spells out; change the two
// together.
constexpr long kMaxFrames = static_cast<long>(kMaxSeconds * 60);

// The whole string must be a number: "12x" fails and leaves `out` alone. strtol clamps an
// overflowing number rather than failing, so callers check the range themselves.
bool ToLong(const std::string& s, long& out) {
  char* end = nullptr;
  long v = std::strtol(s.c_str(), &end, 10);
  if (s.empty() || end == nullptr || *end != '\0') return false;
  out = v;
  return true;
}

bool ToDouble(const std::string& s, double& out) {
  char* end = nullptr;
  double v = std::strtod(s.c_str(), &end);
  // strtod also accepts "nan" and "inf". A NaN would pass the callers' range checks, since each
  // comparison with it is false.
  if (s.empty() || end == nullptr || *end != '\0' || !std::isfinite(v)) return false;
  out = v;
  return true;
}

// How an unknown argument is named in the error. Only a short flag name is
// echoed: the text after an '=' (as in a mistyped --set=save.key=...) or an
// argument that is not a flag could be a secret.
std::string Named(std::string_view argument) {
  // With no '=' the find gives npos and the whole argument is the name. "--sede=5" is reported as
  // "--sede=...", while "save.key=abc" fails the leading dash test and none of it is echoed.
  std::string_view name = argument.substr(0, argument.find('='));
  bool plain = name.size() >= 2 && name.size() <= 24 && name.front() == '-';
  for (char c : name) plain = plain && (std::isalnum(static_cast<unsigned char>(c)) || c == '-');
  if (!plain) return "an argument that is not a flag";
  return std::string(name) + (name.size() < argument.size() ? "=..." : "");
}

}  // namespace

ParsedOptions ParseOptions(int argc, const char* const* argv) {
  ParsedOptions result;
  Options& o = result.options;
  bool sawAt = false;  // --at names when the --screenshot is taken
  for (int i = 1; i < argc; ++i) {
    std::string_view flag = argv[i];
    // Takes the next argument whatever it looks like, so "--script --headless" names a file called
    // "--headless". It advances the loop's own `i`, which keeps the value from being read as a
    // flag.
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) return false;
      out = argv[++i];
      return true;
    };
    std::string v;
    auto fail = [&](const std::string& why) {
      result.error = why;
      return result;
    };
    // Help does not end the parse: a bad flag further along still sets the error, which main
    // reports before it looks at showHelp.
    if (flag == "--help" || flag == "-h") {
      o.showHelp = true;
    } else if (flag == "--version") {
      o.showVersion = true;
    } else if (flag == "--headless") {
      o.headless = true;
    } else if (flag == "--check-data") {
      o.checkData = true;
    } else if (flag == "--save-dir") {
      if (!value(o.saveDir) || o.saveDir.empty()) return fail("--save-dir needs a folder");
    } else if (flag == "--seed") {
      long n = 0;
      if (!value(v) || !ToLong(v, n) || n < 0 || n > UINT_MAX) return fail("--seed needs a whole number");
      o.seed = static_cast<unsigned>(n);
    } else if (flag == "--lang") {
      if (!value(v) || (v != "ko" && v != "en")) return fail("--lang needs ko or en");
      // 0 is Korean and 1 English, the same numbering GameHost uses for its texts and the system
      // language.
      o.language = v == "ko" ? 0 : 1;
    } else if (flag == "--frames") {
      long n = 0;
      if (!value(v) || !ToLong(v, n) || n < 0 || n > kMaxFrames) return fail("--frames needs a whole number up to 5184000");
      o.frames = n;
    } else if (flag == "--seconds") {
      double s = 0;
      if (!value(v) || !ToDouble(v, s) || s < 0 || s > kMaxSeconds) return fail("--seconds needs a number up to 86400");
      o.seconds = s;
    } else if (flag == "--frame-dt") {
      if (!value(v) || !ToDouble(v, o.frameDelta) || o.frameDelta <= 0 || o.frameDelta > 1) {
        return fail("--frame-dt needs a number of seconds in (0, 1]");
      }
    } else if (flag == "--script") {
      if (!value(o.script)) return fail("--script needs a file");
    } else if (flag == "--screenshot") {
      if (!value(o.screenshot)) return fail("--screenshot needs a file");
    } else if (flag == "--at") {
      sawAt = true;
      if (!value(v) || !ToDouble(v, o.screenshotAt) || o.screenshotAt < 0 || o.screenshotAt > kMaxSeconds) {
        return fail("--at needs a number up to 86400");
      }
    } else if (flag == "--size") {
      long w = 0, h = 0;
      if (!value(v)) return fail("--size needs WxH");
      size_t x = v.find('x');
      // "540x960" splits at the first 'x' into 540 and 960; in "540x960x2" the second part is
      // "960x2", which ToLong refuses. The bounds are tested as long, before the casts to int.
      if (x == std::string::npos || !ToLong(v.substr(0, x), w) || !ToLong(v.substr(x + 1), h) || w < 90 ||
          h < 160 || w > 8192 || h > 8192) {
        return fail("--size needs WxH, for example 540x960");
      }
      o.width = static_cast<int>(w);
      o.height = static_cast<int>(h);
    } else if (flag == "--settings" || flag == "--set") {
      if (!value(v)) return fail(std::string(flag) + " needs a value");
      // Flag and value go in as neighbours because GameHost::Prepare passes this list on as a
      // command line of its own.
      o.settingsArgs.emplace_back(flag);
      o.settingsArgs.push_back(v);
    } else {
      return fail("unknown flag: " + Named(flag) + " (see --help)");
    }
  }
  // Checked after the loop because --frame-dt may follow --frames. 100000 frames pass the count
  // limit, but at 1 s each they come to 100000 s and are refused.
  if (o.frames && static_cast<double>(*o.frames) * o.frameDelta > kMaxSeconds) {
    result.error = "--frames times --frame-dt goes past 86400 seconds";
  }
  if (sawAt && o.screenshot.empty()) result.error = "--at needs --screenshot FILE";
  return result;
}

// Returns whether a save.key value was masked. Only the form with --set and its value as separate
// arguments is looked for, the one ParseOptions accepts.
bool HideSecrets(int argc, char** argv) {
  bool hidden = false;
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::string_view(argv[i]) != "--set") continue;
    char* value = argv[++i];
    char* equals = std::strchr(value, '=');
    if (equals == nullptr) continue;
    // The key is compared without surrounding spaces or tabs, so "save.key =abc" is masked too.
    std::string_view key(value, static_cast<size_t>(equals - value));
    while (!key.empty() && (key.front() == ' ' || key.front() == '\t')) key.remove_prefix(1);
    while (!key.empty() && (key.back() == ' ' || key.back() == '\t')) key.remove_suffix(1);
    if (key != "save.key") continue;
    // Overwrites in place up to the terminator, keeping the length: "save.key=abc" becomes
    // "save.key=***".
    for (char* c = equals + 1; *c != '\0'; ++c) *c = '*';
    hidden = true;
  }
  return hidden;
}

// Defaults and exit codes are written out by hand here, so a change to them elsewhere must be
// repeated in this text.
std::string HelpText() {
  return "usage: vestiquorel [flags]\n"
         "  --save-dir DIR      where the save lives (default: the user's data folder)\n"
         "  --seed N            seed of the game's random source\n"
         "  --lang ko|en        language on the first start\n"
         "  --settings FILE     settings file; --set key=value overrides one setting\n"
         "  --size WxH          window size (default 540x960)\n"
         "  --check-data        load and check every table of the data folder, then exit\n"
         "                      (0 sound; 1 a broken table, each problem as file:line on stderr)\n"
         "  --version, --help\n"
         "headless:\n"
         "  --headless          run without a window, as fast as the machine goes\n"
         "  --frames N | --seconds S   how long to run (game frames or seconds)\n"
         "  --frame-dt S        length of one frame (default 1/60)\n"
         "  --script FILE       timed input: at 2.0 tap \"StartBtn\" | at 2.5 tap X Y | at 10 back |\n"
         "                      at 12 clock +3h\n"
         "  --screenshot FILE --at S   write a PNG of the frame at S seconds\n";
}

}  // namespace app
