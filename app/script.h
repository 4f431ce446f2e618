#pragma once
// Input scripts for the headless runner. One command a line:
//
//   # a comment
//   at 2.0 tap "StartBtn"      tap the widget with that name or path
//   at 2.5 tap 540 1600        tap a point of the 1080x1920 reference screen
//   at 10 back                 press the device's back key
//   at 12 clock +3h            move the device clock (+/- N s, m, h or d)
//
// Times are seconds of real time since the start. Lines must come in time
// order. A line that cannot be read is an error naming its line number.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

struct ScriptCommand {
  enum class Kind { TapWidget, TapPoint, Back, Clock };
  Kind kind = Kind::Back;
  double at = 0;
  int line = 0;
  std::string widget;
  float x = 0, y = 0;
  double clockSeconds = 0;
};

struct ScriptParse {
  std::vector<ScriptCommand> commands;
  std::string error;  // empty when the whole script was read
  bool ok() const { return error.empty(); }
};

ScriptParse ParseScript(std::string_view text);
ScriptParse LoadScript(const std::string& path);

}  // namespace app
