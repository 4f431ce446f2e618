#pragma once
// Input scripts for the headless runner. One command a line:
//
//   # a comment
//   at 2.0 tap "StartBtn"      tap the widget with that name or path
//   at 2.5 tap 540 1600        tap a point of the 1080x1920 reference screen
//   at 10 back                 press the device's back key
//   at 12 clock +3h            move the device clock (+/- N s, m, h or d)
//   at 13 tap world 2.5 -4     tap the screen where the world point (x, z) shows
//   at 14 until "Clear" within 60        wait until a journal line holds the text
//   at 14 until widget "GoBtn" within 5  wait until the widget is on screen
//   at 15 expect "scene: 1"    check that a journal line holds the text
//   at 15 expect store gold = 360        check a stored value
//   at 15 expect hero alive    check that the hero stands with hit points left
//   at 15 expect allies 2      check how many raised units stand with the hero
//   at 15 expect readable      check that every text of the frame fits its box and
//                              none lies over another, and no flat stand-in is drawn
//                              where art belongs (app/screen_check.h)
//   at 16 screenshot area.png  write a PNG of the frame
//
// Times are seconds of real time since the start, written as plain decimals
// (no sign, no exponent), or "+T": T seconds after the line before has ended
// (a wait ends when its condition holds). A command runs at its time, or when
// the line before has ended if that is later. Absolute times must come in
// order. A line that cannot be read, or that goes past the limits below, is an
// error naming its line number.
//
// A new command is one more entry in the verb table of script.cpp, one more
// Kind here and one more case in the runner.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

struct ScriptLimits {
  // The latest time a command may have (and the longest headless run): one day.
  static constexpr double kMaxSeconds = 24 * 3600;
  // How far one clock line may move the clock: ten years.
  static constexpr double kMaxShiftSeconds = 3650.0 * 86400;
  // How far the clock may get from where the run started it: a hundred years.
  static constexpr double kMaxClockSeconds = 36500.0 * 86400;
  // The reference screen a tap point lies on.
  static constexpr double kScreenWidth = 1080, kScreenHeight = 1920;
};

struct ScriptCommand {
  enum class Kind {
    TapWidget,
    TapPoint,
    TapWorld,
    Back,
    Clock,
    UntilJournal,
    UntilWidget,
    ExpectJournal,
    ExpectStore,
    ExpectHeroAlive,
    ExpectAllies,
    ExpectReadable,
    Screenshot
  };
  Kind kind = Kind::Back;
  double at = 0;
  bool relative = false;  // `at` counts from the end of the line before
  int line = 0;
  std::string widget;     // also: the journal text, the store key, the file
  std::string value;      // the stored value expected, or the number of allies
  float x = 0, y = 0;     // a screen point, or a world point's x and z
  double clockSeconds = 0;
  double within = 0;      // how long a wait may last

  bool IsWait() const { return kind == Kind::UntilJournal || kind == Kind::UntilWidget; }
};

struct ScriptParse {
  std::vector<ScriptCommand> commands;
  std::string error;  // empty when the whole script was read
  bool ok() const { return error.empty(); }
};

ScriptParse ParseScript(std::string_view text);
ScriptParse LoadScript(const std::string& path);

// A plain decimal: digits, optionally a point and more digits. No sign,
// exponent, "inf" or "nan"; false for anything else.
bool ParseDecimal(std::string_view word, double& out);
// The same with an optional leading minus sign.
bool ParseSignedDecimal(std::string_view word, double& out);

// The earliest time a script's last line can run (waits taken as instant).
double EarliestEnd(const ScriptParse& script);

}  // namespace app
