#include "app/script.h"

#include <fstream>
#include <cmath>
#include <sstream>

#include "platform/runtime/format.h"

namespace app {
namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// Splits on spaces, keeping a "quoted text" as one word (without quotes).
bool Words(std::string_view line, std::vector<std::string>& out) {
  out.clear();
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    if (i >= line.size()) break;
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

bool Number(const std::string& word, double& out) {
  float f = 0;
  if (!engine::Format::TryParseFloat(word, f, engine::Culture::Invariant()) || !std::isfinite(f)) return false;
  out = f;
  return true;
}

bool ClockShift(const std::string& word, double& seconds) {
  if (word.size() < 3 || (word[0] != '+' && word[0] != '-')) return false;
  char unit = word.back();
  double scale = unit == 's' ? 1 : unit == 'm' ? 60 : unit == 'h' ? 3600 : unit == 'd' ? 86400 : 0;
  if (scale == 0) return false;
  double amount = 0;
  if (!Number(word.substr(1, word.size() - 2), amount)) return false;
  seconds = (word[0] == '-' ? -amount : amount) * scale;
  return true;
}

}  // namespace

ScriptParse ParseScript(std::string_view text) {
  ScriptParse result;
  std::vector<std::string> words;
  int lineNumber = 0;
  double last = 0;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = Trim(text.substr(start, end - start));
    start = end + 1;
    ++lineNumber;
    if (line.empty() || line.front() == '#') {
      if (end == text.size()) break;
      continue;
    }
    auto fail = [&](const std::string& why) {
      result.error = "line " + std::to_string(lineNumber) + ": " + why;
      return result;
    };
    if (!Words(line, words)) return fail("unclosed quote");
    ScriptCommand c;
    c.line = lineNumber;
    if (words.size() < 3 || words[0] != "at" || !Number(words[1], c.at) || c.at < 0) {
      return fail("expected: at <seconds> <command>");
    }
    if (c.at < last) return fail("commands must come in time order");
    last = c.at;
    const std::string& verb = words[2];
    if (verb == "tap" && words.size() == 4) {
      c.kind = ScriptCommand::Kind::TapWidget;
      c.widget = words[3];
      if (c.widget.empty()) return fail("tap needs a widget name");
    } else if (verb == "tap" && words.size() == 5) {
      double x = 0, y = 0;
      if (!Number(words[3], x) || !Number(words[4], y)) return fail("tap needs two numbers");
      c.kind = ScriptCommand::Kind::TapPoint;
      c.x = static_cast<float>(x);
      c.y = static_cast<float>(y);
    } else if (verb == "back" && words.size() == 3) {
      c.kind = ScriptCommand::Kind::Back;
    } else if (verb == "clock" && words.size() == 4) {
      c.kind = ScriptCommand::Kind::Clock;
      if (!ClockShift(words[3], c.clockSeconds)) return fail("clock needs a shift such as +3h, -10m, +30s, +2d");
    } else {
      return fail("unknown command '" + verb + "'");
    }
    result.commands.push_back(std::move(c));
    if (end == text.size()) break;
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
  buffer << in.rdbuf();
  return ParseScript(buffer.str());
}

}  // namespace app
