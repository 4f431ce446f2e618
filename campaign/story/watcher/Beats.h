#pragma once
// The town watcher's story beats and the difficulty modes' texts: what each
// beat says, the gate that opens it and what it leaves behind.
#include <cstddef>
#include <vector>

namespace game::beats {

// A Korean / English pair.
struct Text {
  const char* ko = nullptr;
  const char* en = nullptr;
};

struct Line {
  Text text;
  bool dialogue = true;  // else the monologue box
};

// Beats with steps of their own beyond showing lines.
enum class Kind { Plain, AutoBattle, ClawWand, Blacksmith, Remains };

// The slot value of a beat gated by the pending axe delivery instead.
constexpr int kAxeGate = -1;

struct Beat {
  int slot = 0;        // tut[slot] == value opens it (kAxeGate: PlayerData.axe == 1)
  int value = 1;
  int gradeArea = -1;  // the area that must have a grade in this life; -1 none
  Kind kind = Kind::Plain;
  std::vector<Line> lines;
  Text finalLine;      // the blacksmith's dialogue line after the monologue
  bool showUp = false;
  bool showRight = false;
  Text caption;        // the quest caption at the end; none when ko is null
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

extern const Text kFatherSoul;   // the father's-remains beat's second line
extern const Text kRatingToast;  // the toast of the father-missed and mine-light beats
extern const Text kModeIntro;    // the first line of every difficulty mode

struct Mode {
  int hard;
  Text announcement;
};
// The mode that raises the difficulty to `hard` (10, 40 or 160).
const Mode& ModeTo(int hard);

}  // namespace game::beats
