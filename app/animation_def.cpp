/*
 * Turns the text of animation and tileset definitions into frame tables, and answers which frame
 * and cell to draw at a given time and direction. Both parsers walk the text line by line, stop at
 * the first bad line they read, and give the same AnimationDef, so a tile is drawn like any other
 * section. They keep the rule the lookups rest on: cells holds frames times kDirections entries,
 * ordered by frame and then direction. FrameAt picks the frame and Cell then finds its rectangle.
 */
#include "app/animation_def.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace app {

namespace {

// A section lasts at most a minute; a sheet is at most 16384 pixels a side.
constexpr float kLongestSection = 60;
constexpr int kSheet = 16384;

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// Takes the whole trimmed field or fails: 12x, an empty field and a number too large for an int
// are refused. A minus sign is read, so callers check ranges themselves, and out may have been
// written even when the result is false.
bool ParseInt(std::string_view s, int& out) {
  s = Trim(s);
  if (s.empty()) return false;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size();
}

// "533ms", "1s", "0.5s" or a bare number of milliseconds.
bool ParseDuration(std::string_view s, float& seconds) {
  s = Trim(s);
  double scale = 0.001;
  // The ms ending must be tried first: taken as plain s, 533ms would leave 533m and fail. 533ms
  // becomes 533 * 0.001 = 0.533 seconds.
  if (s.size() > 2 && s.substr(s.size() - 2) == "ms") {
    s.remove_suffix(2);
  } else if (s.size() > 1 && s.back() == 's') {
    s.remove_suffix(1);
    scale = 1.0;
  }
  double value = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  // from_chars also reads inf and nan, so finiteness is tested apart. seconds is written only on
  // success.
  if (s.empty() || ec != std::errc() || end != s.data() + s.size() || !std::isfinite(value) || value < 0) return false;
  seconds = static_cast<float>(value * scale);
  return true;
}

}  // namespace

// Counts the frame lengths that fit in elapsed, then clamps or wraps that count by type. A single
// frame, a zero duration, or an elapsed time that is zero, negative or NaN gives frame 0; this
// also keeps the divisor and the period below above zero.
int AnimSection::FrameAt(double elapsed) const {
  if (frames <= 1 || !(seconds > 0) || !(elapsed > 0)) return 0;
  // Frames passed, in doubles: a long wait or a sheet's tiny duration gives
  // more than an int holds (or infinity), which only the wrap may reduce.
  const double step = std::floor(elapsed / (static_cast<double>(seconds) / frames));
  // An infinite step fails the comparison and lands on the last frame. The wraps below cannot take
  // infinity, as fmod would give NaN, hence the test that follows.
  if (type == Type::PlayOnce) return step < frames ? static_cast<int>(step) : frames - 1;
  if (!std::isfinite(step)) return 0;
  if (type == Type::Looped) return static_cast<int>(std::fmod(step, frames));
  // Each end frame is shown once a cycle. With 4 frames the period is 6, and steps 0 to 5 give
  // frames 0, 1, 2, 3, 2, 1; step 4 is 6 - 4 = 2.
  const int period = 2 * frames - 2;
  const int at = static_cast<int>(std::fmod(step, period));
  return at < frames ? at : period - at;
}

// Null means that the frame is out of range or that no direction of it was given, so callers must
// check. The pointer leads into cells and holds only while that vector is unchanged.
const AnimCell* AnimSection::Cell(int frame, int direction) const {
  if (frame < 0 || frame >= frames) return nullptr;
  const AnimCell* row = cells.data() + static_cast<size_t>(frame) * kDirections;
  if (direction >= 0 && direction < kDirections && row[direction].set) return &row[direction];
  for (int d = 0; d < kDirections; ++d) {
    if (row[d].set) return &row[d];
  }
  return nullptr;
}

// Where two sections share a name, the first in the file is found.
const AnimSection* AnimationDef::Find(std::string_view name) const {
  for (const AnimSection& s : sections) {
    if (s.name == name) return &s;
  }
  return nullptr;
}

std::optional<AnimationDef> ParseAnimationDef(std::string_view text, const std::string& name, std::string* error) {
  AnimationDef def;
  int lineNo = 0;
  auto fail = [&](const std::string& what) {
    if (error) *error = name + ":" + std::to_string(lineNo) + ": " + what;
    return std::nullopt;
  };
  AnimSection* section = nullptr;
  size_t at = 0;
  while (at <= text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = Trim(text.substr(at, end - at));
    at = end + 1;
    ++lineNo;
    if (line.empty() || line.front() == '#') continue;
    if (line.front() == '[') {
      if (line.back() != ']' || line.size() < 3) return fail("a section name must be written [name]");
      def.sections.push_back({});
      // push_back may move the sections, so the pointer is taken anew after each one.
      section = &def.sections.back();
      section->name = std::string(line.substr(1, line.size() - 2));
      continue;
    }
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos) {
      // Directives of other tools (INCLUDE, APPEND) are not ours to follow.
      if (line.rfind("INCLUDE", 0) == 0 || line.rfind("APPEND", 0) == 0) continue;
      return fail("expected key=value");
    }
    const std::string_view key = Trim(line.substr(0, eq));
    const std::string_view value = Trim(line.substr(eq + 1));
    if (key == "image") {
      if (value.empty()) return fail("empty image");
      def.image = std::string(value);
      continue;
    }
    if (key != "frames" && key != "duration" && key != "type" && key != "frame") continue;
    if (!section) return fail(std::string(key) + " before any [section]");
    if (key == "frames") {
      if (!ParseInt(value, section->frames) || section->frames < 1 || section->frames > 256)
        return fail("frames must be a whole number from 1 to 256");
      // Makes the slots that frame lines write into, which is why frames must come before them. A
      // second frames line in the same section clears the cells read so far.
      section->cells.assign(static_cast<size_t>(section->frames) * AnimSection::kDirections, AnimCell{});
    } else if (key == "duration") {
      if (!ParseDuration(value, section->seconds)) return fail("unreadable duration '" + std::string(value) + "'");
      if (section->seconds > kLongestSection) return fail("a section lasts at most 60 s");
    } else if (key == "type") {
      if (value == "looped") {
        section->type = AnimSection::Type::Looped;
      } else if (value == "back_forth") {
        section->type = AnimSection::Type::BackForth;
      } else if (value == "play_once") {
        section->type = AnimSection::Type::PlayOnce;
      } else {
        return fail("unknown type '" + std::string(value) + "'");
      }
    } else {  // frame
      int f[8];
      std::string_view rest = value;
      for (int i = 0; i < 8; ++i) {
        const size_t comma = rest.find(',');
        std::string_view field = rest.substr(0, comma);
        if (!ParseInt(field, f[i])) return fail("a frame is eight whole numbers: index, direction, x, y, w, h, foot x, foot y");
        rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
        if (comma == std::string_view::npos && i < 7) return fail("a frame is eight whole numbers: index, direction, x, y, w, h, foot x, foot y");
      }
      if (section->frames == 0) return fail("frame before frames=");
      if (f[0] < 0 || f[0] >= section->frames) return fail("frame index past the section's frames");
      if (f[1] < 0 || f[1] >= AnimSection::kDirections) return fail("direction must be 0 to 7");
      if (f[4] <= 0 || f[5] <= 0 || f[2] < 0 || f[3] < 0 || f[2] > kSheet || f[3] > kSheet || f[4] > kSheet ||
          f[5] > kSheet || std::abs(f[6]) > kSheet || std::abs(f[7]) > kSheet)
        return fail("frame rectangle must lie on the sheet (at most 16384 pixels a side) with a size");
      // Frame 2 facing 3 lands in slot 2 * 8 + 3 = 19; the index and direction checks above keep
      // it within cells. A repeated frame and direction overwrites the earlier one.
      section->cells[static_cast<size_t>(f[0]) * AnimSection::kDirections + f[1]] = {f[2], f[3], f[4], f[5], f[6], f[7], true};
    }
  }
  if (def.image.empty()) {
    lineNo = 1;
    return fail("no image=");
  }
  for (const AnimSection& s : def.sections) {
    if (s.frames == 0) {
      lineNo = 1;
      return fail("section [" + s.name + "] has no frames=");
    }
  }
  return def;
}

std::optional<AnimationDef> ParseTileStill(std::string_view text, int tile, const std::string& name, std::string* error) {
  AnimationDef def;
  std::optional<AnimCell> found;
  struct Frame {
    int x = 0, y = 0;
    float seconds = 0;
  };
  std::vector<Frame> frames;
  int lineNo = 0;
  auto fail = [&](const std::string& what) {
    if (error) *error = name + ":" + std::to_string(lineNo) + ": " + what;
    return std::nullopt;
  };
  size_t at = 0;
  while (at <= text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = Trim(text.substr(at, end - at));
    at = end + 1;
    ++lineNo;
    if (line.rfind("img=", 0) == 0) {
      def.image = std::string(Trim(line.substr(4)));
      continue;
    }
    if (line.rfind("animation=", 0) == 0) {
      // "animation=167;0,536,66ms;0,664,66ms;...": the tile's frames where it moves.
      std::string_view rest = line.substr(10);
      size_t semi = rest.find(';');
      int id = 0;
      if (!ParseInt(rest.substr(0, semi), id)) return fail("an animation starts with its tile's id");
      // For other tiles only the id is read; the steps of their animations stay unparsed.
      if (id != tile) continue;
      frames.clear();
      while (semi != std::string_view::npos) {
        rest = rest.substr(semi + 1);
        semi = rest.find(';');
        const std::string_view step = Trim(rest.substr(0, semi));
        if (step.empty()) continue;
        // c2 is npos when either comma is missing, and testing it first keeps the substr calls
        // after it from running on a bad position.
        const size_t c1 = step.find(','), c2 = c1 == std::string_view::npos ? c1 : step.find(',', c1 + 1);
        Frame frame;
        if (c2 == std::string_view::npos || !ParseInt(step.substr(0, c1), frame.x) ||
            !ParseInt(step.substr(c1 + 1, c2 - c1 - 1), frame.y) || !ParseDuration(step.substr(c2 + 1), frame.seconds) ||
            frame.x < 0 || frame.y < 0 || frame.x > kSheet || frame.y > kSheet)
          return fail("an animation's frame is x,y,duration");
        if (frames.size() >= 256) return fail("an animation has at most 256 frames");
        frames.push_back(frame);
      }
      continue;
    }
    if (line.rfind("tile=", 0) != 0) continue;
    int f[7];
    std::string_view rest = line.substr(5);
    for (int i = 0; i < 7; ++i) {
      const size_t comma = rest.find(',');
      if (!ParseInt(rest.substr(0, comma), f[i]) || (comma == std::string_view::npos && i < 6))
        return fail("a tile is seven whole numbers: id, x, y, w, h, offset x, offset y");
      rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
    }
    // The seven numbers are parsed before the id is compared, so a malformed line of another tile
    // also fails the read.
    if (f[0] != tile) continue;
    if (f[3] <= 0 || f[4] <= 0 || f[1] < 0 || f[2] < 0 || f[1] > kSheet || f[2] > kSheet || f[3] > kSheet ||
        f[4] > kSheet || std::abs(f[5]) > kSheet || std::abs(f[6]) > kSheet)
      return fail("a tile's rectangle must lie on the sheet (at most 16384 pixels a side) with a size");
    found = AnimCell{f[1], f[2], f[3], f[4], f[5], f[6], true};
  }
  lineNo = 1;
  if (def.image.empty()) return fail("no img=");
  if (!found) return fail("no tile " + std::to_string(tile));
  // A tile that moves loops through its frames (a brazier's fire, a portal's
  // glow); the others are a single frame.
  AnimSection still;
  still.name = "stance";
  still.frames = frames.empty() ? 1 : static_cast<int>(frames.size());
  still.seconds = 1;
  still.type = frames.empty() ? AnimSection::Type::PlayOnce : AnimSection::Type::Looped;
  // FrameAt shares the total evenly among the frames: two steps of 66ms give 0.132 seconds, 0.066
  // for each.
  if (!frames.empty()) {
    still.seconds = 0;
    for (const Frame& f : frames) still.seconds += f.seconds;
    if (still.seconds > kLongestSection) return fail("an animation lasts at most 60 s");
  }
  for (int i = 0; i < still.frames; ++i) {
    // A step moves only the rectangle's corner; size and foot stay those of the tile line.
    AnimCell cell = *found;
    if (!frames.empty()) {
      cell.x = frames[static_cast<size_t>(i)].x;
      cell.y = frames[static_cast<size_t>(i)].y;
    }
    for (int d = 0; d < AnimSection::kDirections; ++d) still.cells.push_back(cell);
  }
  def.sections.push_back(std::move(still));
  return def;
}

}  // namespace app
