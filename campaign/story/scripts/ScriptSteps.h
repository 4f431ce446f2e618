#pragma once
// The steps every story script is made of, as small awaitable pieces. A
// script is a routine on the director (TutorialMgr) that keeps one
// ScriptSteps for its whole run:
//
//   engine::Routine Tutorial16(TutorialMgr& d) {
//     ScriptSteps s(d, ScriptPace::Labyrinth());
//     co_await s.OpenA();                        // 1 s, 1 s, time stopped, hero frozen
//     d.Show(d.monoName);
//     s.Mono(s.Text("Tutorial16", 0));           // self + monologue box, the line
//     co_await s.Next();                         // the pause, a tap, "click"
//     s.Mono(s.Text("Tutorial16", 1));
//     co_await s.Next();
//     s.Close(ScriptSteps::kSelf | ScriptSteps::kMono | ScriptSteps::kMonoName);
//   }
//
// A line's text is picked in the player's language when it is shown, so a
// language change mid-script reaches the following lines only. The tap is
// tested once a frame after the pause; a tap during the pause is not counted.
#include <string_view>

#include "campaign/story/scripts/StoryLines.h"
#include "platform/runtime/routine.h"

namespace game {

class TutorialMgr;

// How a script paces itself.
struct ScriptPace {
  bool stopsTime = false;  // the labyrinth's: time scale 0 while lines show, waits in real time
  float pause = 0.5f;      // the pause after each line (scaled time unless stopsTime; then 1 s real)

  // The opening: 0.5 s pauses, the game runs behind the overlay.
  static constexpr ScriptPace Opening() { return {false, 0.5f}; }
  // The town's other scripts (area 10, the tutorials and quests): 0.8 s.
  static constexpr ScriptPace Town() { return {false, 0.8f}; }
  // The labyrinth: time stands still, every wait is 1 s of real time.
  static constexpr ScriptPace Labyrinth() { return {true, 1.0f}; }
};

class ScriptSteps {
 public:
  // Pieces of the overlay a closing hides.
  enum Piece : unsigned {
    kSelf = 1,
    kMono = 2,
    kDia = 4,
    kMonoName = 8,
    kDiaName = 16,  // the object of the dialogue box's label
  };

  ScriptSteps(TutorialMgr& director, ScriptPace pace, const StoryLines& lines = StoryLines::Shipped());

  TutorialMgr& director() const { return director_; }
  const StoryLines& lines() const { return lines_; }
  const ScriptPace& pace() const { return pace_; }

  // ---- the hero ----
  // Navigation agent off, input frozen (`dontMove`), standing ("Walk" false,
  // "Idle" true).
  void Freeze() const;
  // Agent off and `dontMove` only; the pose is left as it is.
  void Hold() const;
  // "Walk" false, "Idle" true.
  void Idle() const;
  // Time scale 0 (labyrinth scripts).
  void StopTime() const;

  // ---- waits ----
  // One wait of the pace: `townSeconds` of scaled time, or 1 s of real time
  // in the labyrinth.
  engine::Routine Wait(float townSeconds = 0.8f) const;
  // The labyrinth's two openings. Group A: 1 s, 1 s, then time stopped and
  // the hero frozen; group B: 1 s, time stopped and the hero frozen, 1 s.
  engine::Routine OpenA() const;
  engine::Routine OpenB() const;

  // ---- lines ----
  // Line `index` of an array or script of the story table.
  const StoryLine& Text(std::string_view array, int index) const { return lines_.Line(array, index); }
  // Shows `self` and the monologue box and writes the line into `slotMono`;
  // a named speaker's label goes into `monoName` (a narrator's line, "-" or
  // an empty speaker, leaves the label as it is).
  void Mono(const StoryLine& line) const;
  // Shows `self` and the dialogue box and writes the line into `slotDia`; a
  // named speaker's label goes into `diaName`.
  void Dia(const StoryLine& line) const;
  // Writes a speaker's label into `monoName` / `diaName` now, in the
  // player's language.
  void MonoLabel(std::string_view speaker) const;
  void DiaLabel(std::string_view speaker) const;

  // ---- the pause and the tap ----
  // The pause of the pace after a line.
  engine::Routine Pause() const;
  // Waits for a tap: tested once a frame, from this frame on.
  engine::Routine Tap() const;
  // The pause, a tap, then "click": what follows every line but the last
  // of a script that closes on its own.
  engine::Routine Next() const;
  // The "click" of a tap that advances a script.
  void Click() const;

  // ---- the end ----
  // The common closing after the last tap has been answered: hides the
  // pieces named, puts the labels and portraits back (the hero's label,
  // `boy` and `diaImage` shown), lets the hero move again and, in the
  // labyrinth, sets the time scale back to 1 (unless the death panel is up:
  // a scene that ends under it never runs the game there). The agent stays
  // off until the hero's next tap-to-move.
  void Close(unsigned hide) const;

 private:
  TutorialMgr& director_;
  ScriptPace pace_;
  const StoryLines& lines_;
};

}  // namespace game
