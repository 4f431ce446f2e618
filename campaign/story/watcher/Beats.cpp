/*
 * Keeps the town watcher's beats as one ordered list and maps a difficulty to its announcement.
 * The entries hold only keys into the story table, and LineOf looks the words up when a line is
 * about to be shown. The watcher walks the list from the front, tests each gate and plays at most
 * the first beat that matches.
 */
#include "campaign/story/watcher/Beats.h"

namespace game::beats {

namespace {

// Values for Line::dialogue. PlayBeat also reads the last line's flag to choose which box to hide
// at the end.
constexpr bool kMono = false;
constexpr bool kDia = true;

// Line `index` of an array of the story table.
constexpr Text At(std::string_view array, int index = 0) { return {array, index}; }

}  // namespace

const StoryLine& LineOf(const Text& text) { return StoryLines::Shipped().Line(text.array, text.index); }

const Text kFatherSoul{"watcher.remains", 1};
const Text kModeIntro{"mode.intro", 0};
const Text kClawWandGiven{"watcher.clawWand", 0};

// The order is the priority, and the grade is checked only after the choice: if slot 7 at 1 is the
// first open gate and area 6 has no grade, Go ends there and no later beat gets a turn.
const std::vector<Beat>& Table() {
  static const std::vector<Beat> table = [] {
    std::vector<Beat> t;
    auto add = [&t](int slot, int value, int gradeArea, Kind kind, std::vector<Line> lines) -> Beat& {
      // The reference is good only until the next add, because growth may move the beats; finish
      // one beat before adding another.
      Beat& b = t.emplace_back();
      b.slot = slot;
      b.value = value;
      b.gradeArea = gradeArea;
      b.kind = kind;
      b.lines = std::move(lines);
      return b;
    };
    // The second line is needed: PlayBeat unlocks auto battle while showing line index 1.
    Beat* b = &add(1, 1, -1, Kind::AutoBattle,
                   {{At("watcher.autoBattle", 0), kDia}, {At("watcher.autoBattle", 1), kDia}});
    b->showUp = true;
    b->caption = At("watcher.autoBattle.caption");
    b = &add(2, 1, 1, Kind::ClawWand, {{kClawWandGiven, kDia}, {At("watcher.clawWand", 1), kDia}});
    b->showUp = true;
    b->caption = kClawWandGiven;
    // Opens at 7, so slot 3 standing at 1 does not start it.
    b = &add(3, 7, 2, Kind::Plain, {{At("watcher.altar"), kDia}});
    b->showUp = true;
    b->caption = At("watcher.altar");
    b = &add(4, 1, 3, Kind::Plain, {{At("watcher.straker"), kDia}});
    b->showUp = true;
    b->caption = At("watcher.straker.caption");
    b = &add(5, 1, 4, Kind::Blacksmith,
             {{At("watcher.blacksmith", 0), kMono}, {At("watcher.blacksmith", 1), kMono},
              {At("watcher.blacksmith", 2), kMono}});
    b->finalLine = At("watcher.blacksmith", 3);
    b->showRight = true;
    b->caption = At("watcher.blacksmith", 3);
    b = &add(7, 1, 6, Kind::Plain, {{At("watcher.survivor"), kDia}});
    b->showUp = true;
    b->caption = At("watcher.survivor.caption");
    b = &add(8, 1, 7, Kind::Plain, {{At("watcher.deathEater"), kDia}});
    b->showRight = true;
    b->caption = At("watcher.deathEater");
    b = &add(9, 1, 8, Kind::Plain, {{At("watcher.asura"), kDia}});
    b->showUp = true;
    b->caption = At("watcher.asura.caption");
    b = &add(10, 1, 9, Kind::Plain, {{At("watcher.vendor"), kDia}});
    b->caption = At("watcher.vendor.caption");
    b = &add(12, 1, 11, Kind::Plain, {{At("watcher.tools"), kDia}});
    b->showUp = true;
    b->caption = At("watcher.tools.caption");
    b = &add(14, 1, 13, Kind::Plain, {{At("watcher.mystery"), kDia}});
    b->showUp = true;
    b->caption = At("watcher.mystery.caption");
    b = &add(17, 1, 16, Kind::Plain, {{At("watcher.roger"), kDia}});
    b->caption = At("watcher.roger");
    b = &add(20, 1, 19, Kind::Plain, {{At("watcher.fatherMissed"), kMono}});
    b->caption = At("watcher.fatherMissed.caption");
    b->toast = true;
    // kFatherSoul is not listed here because PlayBeat shows it itself, and only while "legend" is
    // still 0.
    add(25, 1, 24, Kind::Remains, {{At("watcher.remains", 0), kMono}});
    add(28, 1, 27, Kind::Plain, {{At("watcher.mineEnd"), kMono}});
    b = &add(29, 1, 28, Kind::Plain, {{At("watcher.mineLight"), kMono}});
    b->toast = true;
    // Comes last, so an open story slot goes first.
    b = &add(kAxeGate, 1, -1, Kind::Plain, {{At("watcher.axe"), kMono}});
    b->showRight = true;
    b->caption = At("watcher.axe.caption");
    return t;
  }();
  return table;
}

// Every value other than 10 and 40 gets the nightmare mode.
const Mode& ModeTo(int hard) {
  static const Mode kHard{10, At("mode.hard")};
  static const Mode kHell{40, At("mode.hell")};
  static const Mode kNightmare{160, At("mode.nightmare")};
  if (hard == 10) return kHard;
  if (hard == 40) return kHell;
  return kNightmare;
}

}  // namespace game::beats
