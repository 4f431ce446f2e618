// The story's scenes in the labyrinth: the hero's thoughts at the entrance
// of areas and the words of the bosses. Time stands still while they show
// their lines (one exception, area 10, plays at the town's pace). They leave
// only in-memory values in the progress slots, which clearing the area
// rewrites; so after a scene load they play again while their gate holds.
#include "campaign/TutorialMgr.h"
#include "campaign/run/NextStage.h"
#include "campaign/story/scripts/ScriptSteps.h"
#include "campaign/story/scripts/StoryScenes.h"
#include "core/camera/CameraMovement.h"
#include "platform/runtime/game_object.h"
#include "platform/ui/text.h"
#include "state/GameState.h"

namespace game {

namespace {

using S = ScriptSteps;
constexpr int kNoCounter = -1;

// A thought of the hero at an area's entrance: every line of `script` in the
// monologue box under his label (group A).
engine::Routine Thought(TutorialMgr& d, const char* script) {
  ScriptSteps s(d, ScriptPace::Labyrinth());
  co_await s.OpenA();
  TutorialMgr::Show(d.monoName, true);
  const int lines = static_cast<int>(s.lines().Lines(script).size());
  for (int i = 0; i < lines; ++i) {
    s.Mono(s.Text(script, i));
    co_await s.Next();
  }
  s.Close(S::kSelf | S::kMono | S::kMonoName);
}

// The boss of an area speaks first (group B): its line in the dialogue box
// under its own label, the portrait of the box hidden, the hero answering in
// the monologue box. Lines of `array` are read from line 0 to `last`, with
// the progress slot `counter` as their index where there is one; the speaker
// of each line says the box (the hero's lines go to the monologue box).
engine::Routine BossTalk(TutorialMgr& d, const char* array, int counter, int last) {
  int own = 0;
  ScriptSteps s(d, ScriptPace::Labyrinth());
  co_await s.OpenB();
  TutorialMgr::Show(d.monoName, true);
  engine::ShowIfAlive(d.diaName, true);
  TutorialMgr::Show(d.diaImage, false);
  int& line = counter < 0 ? own : State().story.SceneLine(counter);
  while (true) {
    const StoryLine& text = s.Text(array, line);
    if (text.speaker == StoryLines::kHero) {
      s.Mono(text);
    } else {
      s.Dia(text);
    }
    co_await s.Next();
    if (line >= last) break;
    ++line;
  }
  s.Close(S::kSelf | S::kMono | S::kDia | S::kMonoName | S::kDiaName);
}

// The last boss scenes: one line in the dialogue box under the speaker's
// label (group A).
engine::Routine LastWords(TutorialMgr& d, const char* script, bool endsRun) {
  ScriptSteps s(d, ScriptPace::Labyrinth());
  co_await s.OpenA();
  engine::ShowIfAlive(d.diaName, true);
  TutorialMgr::Show(d.diaImage, false);
  s.Dia(s.Text(script, 0));
  co_await s.Next();
  s.Close(endsRun ? S::kSelf | S::kDia | S::kDiaName : S::kSelf | S::kMono | S::kDia | S::kDiaName);
  if (endsRun) NextStage::EndRun();
}

}  // namespace

// Area 1 (0 on the map): the hero's first steps into the mine.
engine::Routine Tutorial1(TutorialMgr& d) {
  ScriptSteps s(d, ScriptPace::Labyrinth());
  co_await s.OpenA();
  int& line = State().story.SceneLine(StoryProgress::kFirstArea);
  while (true) {
    s.Mono(s.Text("ment1", line));
    co_await s.Next();
    if (line >= 2) break;
    ++line;
  }
  s.Close(S::kSelf | S::kMono);
}

// Area 2: the first word with someone down there.
engine::Routine Tutorial2(TutorialMgr& d) {
  ScriptSteps s(d, ScriptPace::Labyrinth());
  co_await s.OpenA();
  int& line = State().story.SceneLine(StoryProgress::kClawWand);
  while (true) {
    if (line % 2 == 1) {
      TutorialMgr::Show(d.dia, true);
      TutorialMgr::Show(d.monoName, true);
      s.Dia(s.Text("ment2", line));
    } else {
      s.Mono(s.Text("ment2", line));
    }
    co_await s.Next();
    if (line >= 4) break;
    ++line;
  }
  s.Close(S::kSelf | S::kMono | S::kDia);
  line = 1;
}

// Area 3.
engine::Routine Tutorial3(TutorialMgr& d) {
  ScriptSteps s(d, ScriptPace::Labyrinth());
  co_await s.OpenA();
  TutorialMgr::Show(d.monoName, true);
  int& line = State().story.SceneLine(StoryProgress::kMine);
  while (true) {
    s.Mono(s.Text("ment3", line));
    co_await s.Next();
    if (line >= 2) break;
    ++line;
  }
  s.Close(S::kSelf | S::kMono | S::kMonoName);
}

// Straker, in his boss area (area 4).
engine::Routine Tutorial5(TutorialMgr& d) { return BossTalk(d, "ment5", 5, 2); }

// Area 10, the White Mountain's top: at the town's pace, time runs on.
engine::Routine Tutorial11(TutorialMgr& d) {
  ScriptSteps s(d, ScriptPace::Town());
  co_await s.Wait(0.8f);
  s.Hold();
  TutorialMgr::Show(d.monoName, true);
  s.Mono(s.Text("Tutorial11", 0));
  co_await s.Next();
  co_await s.Wait(0.8f);
  co_await s.Wait(0.8f);
  s.Close(S::kSelf | S::kMono | S::kMonoName);
  CameraMovement::Instance().Base();
  s.Idle();
}

// The Undead Lord (area 14).
engine::Routine Tutorial15(TutorialMgr& d) {
  co_await BossTalk(d, "ment15", 15, 2);
  // The line count set back: the slot keeps what the store says at the next load.
  State().story.SceneLine(StoryProgress::kForest) = 0;
}

engine::Routine Tutorial16(TutorialMgr& d) { return Thought(d, "Tutorial16"); }
engine::Routine Tutorial18(TutorialMgr& d) { return Thought(d, "Tutorial18"); }
// Erdamon (area 19).
engine::Routine Tutorial20(TutorialMgr& d) { return BossTalk(d, "Tutorial20", kNoCounter, 0); }
engine::Routine Tutorial21(TutorialMgr& d) { return Thought(d, "Tutorial21"); }
engine::Routine Tutorial23(TutorialMgr& d) { return Thought(d, "Tutorial23"); }

// King Udyr's throne (area 24): the father's remains.
engine::Routine Tutorial25(TutorialMgr& d) {
  ScriptSteps s(d, ScriptPace::Labyrinth());
  co_await s.OpenB();
  TutorialMgr::Show(d.monoName, false);
  TutorialMgr::Show(d.boy, false);
  s.Mono(s.Text("Tutorial25", 0));
  co_await s.Next();
  TutorialMgr::Show(d.monoName, true);
  TutorialMgr::Show(d.boy, true);
  s.Mono(s.Text("Tutorial25", 1));
  co_await s.Next();
  engine::ShowIfAlive(d.diaName, true);
  TutorialMgr::Show(d.diaImage, false);
  s.Dia(s.Text("Tutorial25", 2));
  co_await s.Next();
  s.Mono(s.Text("Tutorial25", 3));
  co_await s.Next();
  s.Close(S::kSelf | S::kMono | S::kDia | S::kMonoName | S::kDiaName);
}

engine::Routine Tutorial31(TutorialMgr& d) { return Thought(d, "Tutorial31"); }
engine::Routine Tutorial36(TutorialMgr& d) { return Thought(d, "Tutorial36"); }
engine::Routine Tutorial41(TutorialMgr& d) { return Thought(d, "Tutorial41"); }

// The Designer's garden (area 44).
engine::Routine Tutorial45(TutorialMgr& d) {
  ScriptSteps s(d, ScriptPace::Labyrinth());
  co_await s.OpenB();
  TutorialMgr::Show(d.monoName, false);
  s.Mono(s.Text("Tutorial45", 0));
  co_await s.Next();
  TutorialMgr::Show(d.monoName, true);
  s.Mono(s.Text("Tutorial45", 1));
  co_await s.Next();
  engine::ShowIfAlive(d.diaName, true);
  TutorialMgr::Show(d.diaImage, false);
  s.Dia(s.Text("Tutorial45", 2));
  co_await s.Next();
  s.Close(S::kSelf | S::kMono | S::kDia | S::kMonoName | S::kDiaName);
}

engine::Routine TutorialBoss(TutorialMgr& d) { return LastWords(d, "TutorialBoss", false); }
engine::Routine TutorialBoss2(TutorialMgr& d) { return LastWords(d, "TutorialBoss2", false); }
// The story golem falls: the Designer's last words end the run.
engine::Routine TutorialBoss3(TutorialMgr& d) { return LastWords(d, "TutorialBoss3", true); }

}  // namespace game
