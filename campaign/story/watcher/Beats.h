#pragma once
// The town watcher's story beats and the difficulty modes' texts: what each
// beat says, the gate that opens it and what it leaves behind. The lines are
// rows of the story table (data/story.tsv), "watcher." + the beat's name.
#include <cstddef>
#include <string_view>
#include <vector>

#include "campaign/story/scripts/StoryLines.h"

namespace game::beats {

// A line of the story table: its array and its place there.
struct Text {
  std::string_view array;  // empty: no line
  int index = 0;
  explicit operator bool() const { return !array.empty(); }
};

// The line in the shipped story table.
const StoryLine& LineOf(const Text& text);

struct Line {
  Text text;
  bool dialogue = true;  // else the monologue box
};

// Beats with steps of their own beyond showing lines.
enum class Kind { Plain, AutoBattle, ClawWand, Blacksmith, Remains };

// The slot value of a beat gated by the pending axe delivery instead.
constexpr int kAxeGate = -1;

struct Beat {
  int slot = 0;        // story slot `slot` == value opens it (kAxeGate: PlayerData.axe == 1)
  int value = 1;
  int gradeArea = -1;  // the area that must have a grade in this life; -1 none
  Kind kind = Kind::Plain;
  std::vector<Line> lines;
  Text finalLine;      // the blacksmith's dialogue line after the monologue
  bool showUp = false;
  bool showRight = false;
  Text caption;        // the quest caption at the end, if any
  bool toast = false;  // the rating toast at the end
};

// In gate order: the watcher plays the first whose gate holds.
const std::vector<Beat>& Table();

// The last area, whose grade opens the next difficulty mode.
constexpr size_t kLastArea = 44;
// The claw wand's place in the item database.
constexpr size_t kClawWandIndex = 15;
// What the father's soul adds to the command points, once.
constexpr float kFatherSoulCommand = 300;

extern const Text kFatherSoul;  // the father's-remains beat's second line
extern const Text kClawWandGiven;  // the claw wand beat's first line: the wand is in the bag
extern const Text kModeIntro;   // the first line of every difficulty mode

struct Mode {
  int hard;
  Text announcement;
};
// The mode that raises the difficulty to `hard` (10, 40 or 160).
const Mode& ModeTo(int hard);

}  // namespace game::beats
