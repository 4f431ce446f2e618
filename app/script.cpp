/*
 * Reads a text of timed commands, one to a line, into a list of ScriptCommand, and stops at the
 * first bad line with an error that gives its number. ParseScript trims and splits the line,
 * checks its time, finds its verb in kVerbs and hands the words after it to that verb's reader.
 * The reader sets the command's kind and fields and returns an empty text when all is well. Times
 * are carried from line to line in ParseScript itself, the clock's shift in ParseState.
 */
#include "app/script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace app {
namespace {

using Words = std::vector<std::string>;

// The carriage return goes too, at the end only, so files with CRLF line ends read the same.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// Splits on spaces, keeping a "quoted text" as one word (without quotes).
bool Split(std::string_view line, Words& out) {
  out.clear();
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    if (i >= line.size()) break;
    // A quote counts only at the start of a word, and there is no way to escape one inside. An
    // empty pair of quotes gives an empty word, which is why the readers test their words for
    // being empty.
    if (line[i] == '"') {
      size_t end = line.find('"', i + 1);
      if (end == std::string_view::npos) return false;
      out.emplace_back(line.substr(i + 1, end - i - 1));
      i = end + 1;
    } else {
      size_t end = line.find_first_of(" \t", i);
      if (end == std::string_view::npos) end = line.size();
      out.emplace_back(line.substr(i, end - i));
      i = end;
    }
  }
  return true;
}

// What the lines read so far leave for the next one.
struct ParseState {
  double clockSeconds = 0;  // the clock's total shift
};

// Reads the words after the verb ("at T verb ...") into `c`; returns the
// error, or an empty text when the line is good.
using ReadVerb = std::string (*)(const Words& args, ScriptCommand& c, ParseState& state);

// "tap world X Z": the screen point where the world point shows.
std::string ReadTapWorld(const Words& args, ScriptCommand& c) {
  double x = 0, z = 0;
  constexpr double kWorldLimit = 100000;
  if (args.size() != 3 || !ParseSignedDecimal(args[1], x) || !ParseSignedDecimal(args[2], z)) {
    return "tap world needs two numbers, x and z";
  }
  // The limit is checked while the values are still doubles, before they are narrowed to float.
  if (std::fabs(x) > kWorldLimit || std::fabs(z) > kWorldLimit) return "tap world point beyond 100000 units";
  c.kind = ScriptCommand::Kind::TapWorld;
  c.x = static_cast<float>(x);
  // The command's y holds the world's z here.
  c.y = static_cast<float>(z);
  return "";
}

std::string ReadTap(const Words& args, ScriptCommand& c, ParseState&) {
  // This comes before the widget form, so "tap world" with nothing after it is an error and not a
  // tap on a widget called "world".
  if (!args.empty() && args[0] == "world") return ReadTapWorld(args, c);
  if (args.size() == 1) {
    c.kind = ScriptCommand::Kind::TapWidget;
    c.widget = args[0];
    return c.widget.empty() ? "tap needs a widget name" : "";
  }
  double x = 0, y = 0;
  if (args.size() != 2 || !ParseDecimal(args[0], x) || !ParseDecimal(args[1], y)) {
    return "tap needs a widget name or two numbers";
  }
  // No test against zero is needed, since ParseDecimal refuses a sign. The far edges themselves
  // are allowed.
  if (x > ScriptLimits::kScreenWidth || y > ScriptLimits::kScreenHeight) {
    return "tap point outside the 1080 x 1920 screen";
  }
  c.kind = ScriptCommand::Kind::TapPoint;
  c.x = static_cast<float>(x);
  c.y = static_cast<float>(y);
  return "";
}

// "... within S": how long a wait may last.
std::string ReadWithin(const Words& args, size_t at, ScriptCommand& c) {
  // `at` is where "within" must stand, and the seconds must be the last word: for a journal text
  // "within" is word 1, for a widget word 2.
  if (args.size() != at + 2 || args[at] != "within" || !ParseDecimal(args[at + 1], c.within)) {
    return "until needs: within <seconds> at its end";
  }
  if (c.within > ScriptLimits::kMaxSeconds) return "a wait goes up to 86400 seconds (one day)";
  return "";
}

std::string ReadUntil(const Words& args, ScriptCommand& c, ParseState&) {
  if (!args.empty() && args[0] == "widget") {
    if (args.size() < 2 || args[1].empty()) return "until widget needs a widget name";
    c.kind = ScriptCommand::Kind::UntilWidget;
    c.widget = args[1];
    return ReadWithin(args, 2, c);
  }
  if (args.empty() || args[0].empty()) return "until needs a journal text or: widget \"Name\"";
  c.kind = ScriptCommand::Kind::UntilJournal;
  c.widget = args[0];
  return ReadWithin(args, 1, c);
}

std::string ReadExpect(const Words& args, ScriptCommand& c, ParseState&) {
  // The fixed forms are tried first and whatever single word is left becomes a journal text. Split
  // has already dropped the quotes, so a quoted "readable" is still the fixed form.
  if (args.size() == 2 && args[0] == "hero" && args[1] == "alive") {
    c.kind = ScriptCommand::Kind::ExpectHeroAlive;
    return "";
  }
  if (args.size() == 1 && args[0] == "readable") {
    c.kind = ScriptCommand::Kind::ExpectReadable;
    return "";
  }
  if (!args.empty() && args[0] == "allies") {
    double count = 0;
    if (args.size() != 2 || !ParseDecimal(args[1], count) || count != std::floor(count) || count > 1000) {
      return "expect allies needs a whole number up to 1000";
    }
    c.kind = ScriptCommand::Kind::ExpectAllies;
    // Kept as written, not as the parsed number: "3.0" passes the test above and stays "3.0".
    c.value = args[1];
    return "";
  }
  if (!args.empty() && args[0] == "store") {
    // The spaces around "=" are required, as it must be a word of its own. The value may be empty,
    // written as "", but the key may not.
    if (args.size() != 4 || args[1].empty() || args[2] != "=") return "expect store needs: KEY = VALUE";
    c.kind = ScriptCommand::Kind::ExpectStore;
    c.widget = args[1];
    c.value = args[3];
    return "";
  }
  if (args.size() != 1 || args[0].empty()) return "expect needs a journal text, store KEY = VALUE, hero alive, allies N, or readable";
  c.kind = ScriptCommand::Kind::ExpectJournal;
  c.widget = args[0];
  return "";
}

std::string ReadScreenshot(const Words& args, ScriptCommand& c, ParseState&) {
  if (args.size() != 1 || args[0].empty()) return "screenshot needs a file";
  c.kind = ScriptCommand::Kind::Screenshot;
  c.widget = args[0];
  return "";
}

std::string ReadBack(const Words& args, ScriptCommand& c, ParseState&) {
  if (!args.empty()) return "back takes nothing after it";
  c.kind = ScriptCommand::Kind::Back;
  return "";
}

std::string ReadClock(const Words& args, ScriptCommand& c, ParseState& state) {
  const char* usage = "clock needs a shift such as +3h, -10m, +30s, +2d";
  // Three characters are the least that hold a sign, a digit and a unit.
  if (args.size() != 1 || args[0].size() < 3) return usage;
  const std::string& word = args[0];
  const char sign = word.front(), unit = word.back();
  const double scale = unit == 's' ? 1 : unit == 'm' ? 60 : unit == 'h' ? 3600 : unit == 'd' ? 86400 : 0;
  double amount = 0;
  // The middle of the word is the amount: "-10m" gives "10", times 60, so 600 seconds, and the
  // sign is put back below. An unknown unit has scale 0 and is refused here.
  if ((sign != '+' && sign != '-') || scale == 0 || !ParseDecimal(std::string_view(word).substr(1, word.size() - 2), amount)) {
    return usage;
  }
  const double seconds = amount * scale;
  if (seconds > ScriptLimits::kMaxShiftSeconds) return "clock shift beyond 3650 days";
  // Shifts add up over the script: +2d and then -10m leave 172800 - 600 = 172200 seconds. The
  // total is stored only once it is within the limit.
  const double total = state.clockSeconds + (sign == '-' ? -seconds : seconds);
  if (std::fabs(total) > ScriptLimits::kMaxClockSeconds) return "the clock would move more than 36500 days from its start";
  state.clockSeconds = total;
  c.kind = ScriptCommand::Kind::Clock;
  c.clockSeconds = sign == '-' ? -seconds : seconds;
  return "";
}

struct Verb {
  std::string_view name;
  ReadVerb read;
};

constexpr Verb kVerbs[] = {
    {"tap", ReadTap},
    {"back", ReadBack},
    {"clock", ReadClock},
    {"until", ReadUntil},
    {"expect", ReadExpect},
    {"screenshot", ReadScreenshot},
};

}  // namespace

// Takes digits with an optional fraction and nothing else: "5" and "0.5" pass; ".5", "5.", "+5"
// and "1e3" do not. `out` is left alone on failure.
bool ParseDecimal(std::string_view word, double& out) {
  size_t point = word.find('.');
  std::string_view whole = word.substr(0, point);
  std::string_view fraction = point == std::string_view::npos ? std::string_view() : word.substr(point + 1);
  auto digits = [](std::string_view part) {
    for (char c : part) {
      if (c < '0' || c > '9') return false;
    }
    return true;
  };
  if (whole.empty() || !digits(whole) || (point != std::string_view::npos && (fraction.empty() || !digits(fraction)))) {
    return false;
  }
  double value = 0;
  // from_chars ignores the locale, so the point is always the decimal mark. A number too large for
  // a double comes back as an error.
  auto result = std::from_chars(word.data(), word.data() + word.size(), value, std::chars_format::fixed);
  if (result.ec != std::errc() || result.ptr != word.data() + word.size() || !std::isfinite(value)) return false;
  out = value;
  return true;
}

// Only a leading minus is added to what ParseDecimal takes: "+5", "--5" and a lone "-" are
// refused.
bool ParseSignedDecimal(std::string_view word, double& out) {
  const bool negative = !word.empty() && word.front() == '-';
  if (!ParseDecimal(negative ? word.substr(1) : word, out)) return false;
  if (negative) out = -out;
  return true;
}

double EarliestEnd(const ScriptParse& script) {
  double end = 0;
  // A relative time counts from the end so far, an absolute one can only push it later: 10, +5, 12
  // gives 10, 15, 15. ParseScript keeps `earliest` by the same rule, so the two must change
  // together.
  for (const ScriptCommand& c : script.commands) end = c.relative ? end + c.at : std::max(end, c.at);
  return end;
}

ScriptParse ParseScript(std::string_view text) {
  ScriptParse result;
  ParseState state;
  Words words;
  int lineNumber = 0;
  double last = 0;
  double earliest = 0;  // when this line can run at the earliest
  size_t start = 0;
  // With <= a text ending in a line break gives one more, empty line, which is skipped. The loop
  // ends because `start` is then set past the size.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = Trim(text.substr(start, end - start));
    start = end + 1;
    // Blank lines and comments are counted too, so the number in an error matches the file.
    ++lineNumber;
    if (line.empty() || line.front() == '#') continue;
    auto fail = [&](const std::string& why) {
      // Commands read before the bad line stay in the result, so a caller has to look at `error`
      // before using them.
      result.error = "line " + std::to_string(lineNumber) + ": " + why;
      return result;
    };
    if (!Split(line, words)) return fail("unclosed quote");
    ScriptCommand c;
    c.line = lineNumber;
    // A lone "+" is not taken as relative and then fails as a number.
    c.relative = words.size() >= 2 && words[1].size() > 1 && words[1].front() == '+';
    if (words.size() < 3 || words[0] != "at" ||
        !ParseDecimal(c.relative ? std::string_view(words[1]).substr(1) : std::string_view(words[1]), c.at)) {
      return fail("expected: at <seconds> <command> (or at +<seconds> ...)");
    }
    if (c.at > ScriptLimits::kMaxSeconds) return fail("times go up to 86400 seconds (one day)");
    if (!c.relative) {
      // Compared with the last absolute time only: after 10 and +5, an absolute 12 is still in
      // order, though it cannot run before 15.
      if (c.at < last) return fail("commands must come in time order");
      last = c.at;
    }
    earliest = c.relative ? earliest + c.at : std::max(earliest, c.at);
    // Each time may be within the limit while relative ones together go past it: +50000 twice
    // makes 100000.
    if (earliest > ScriptLimits::kMaxSeconds) return fail("the script runs past 86400 seconds (one day)");
    const Verb* verb = nullptr;
    for (const Verb& v : kVerbs) {
      if (v.name == words[2]) verb = &v;
    }
    if (verb == nullptr) return fail("unknown command '" + words[2] + "'");
    const Words args(words.begin() + 3, words.end());
    if (std::string error = verb->read(args, c, state); !error.empty()) return fail(error);
    result.commands.push_back(std::move(c));
  }
  return result;
}

ScriptParse LoadScript(const std::string& path) {
  std::ifstream in(path);
  if (!in) {
    ScriptParse result;
    result.error = "cannot read script " + path;
    return result;
  }
  std::stringstream buffer;
  // An empty file gives an empty text, and so a script with no commands and no error.
  buffer << in.rdbuf();
  return ParseScript(buffer.str());
}

}  // namespace app
