/*
 * Gives a scene its steps by acting on the director's overlay, the hero and the time scale. A
 * scene shows a line with Mono or Dia, awaits Next for the pause, tap and click, and ends with
 * Close, which lets the hero move again. The steps keep references to the director and the lines,
 * and their routines run on this object, so all three must outlive the scene's last await.
 */
#include "campaign/story/scripts/ScriptSteps.h"

#include "campaign/TutorialMgr.h"
#include "core/death/GameOver.h"
#include "core/record/PlayerData.h"
#include "hero/PlayerMovement.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/time.h"
#include "platform/ui/text.h"
#include "platform/world/nav_agent.h"

namespace game {

namespace {

int Language() { return PlayerData::Instance().language; }

}  // namespace

ScriptSteps::ScriptSteps(TutorialMgr& director, ScriptPace pace, const StoryLines& lines)
    : director_(director), pace_(pace), lines_(lines) {}

void ScriptSteps::Freeze() const { PlayerMovement::Instance().Freeze(); }

void ScriptSteps::Hold() const {
  PlayerMovement& hero = PlayerMovement::Instance();
  hero.dontMove = true;
  if (engine::NavAgent* agent = hero.agent.get()) agent->SetEnabled(false);
}

void ScriptSteps::Idle() const { PlayerMovement::Instance().Stand(); }

void ScriptSteps::StopTime() const { engine::Time::SetTimeScale(0); }

engine::Routine ScriptSteps::Wait(float townSeconds) const {
  if (pace_.stopsTime) {
    // Real time, because a scaled wait would make no progress once StopTime has set the scale to
    // 0; townSeconds is ignored here.
    co_await engine::WaitRealtime(1.0f);
  } else {
    co_await engine::WaitSeconds(townSeconds);
  }
}

engine::Routine ScriptSteps::OpenA() const {
  co_await Wait();
  co_await Wait();
  StopTime();
  Freeze();
}

engine::Routine ScriptSteps::OpenB() const {
  co_await Wait();
  StopTime();
  Freeze();
  // Runs with time already stopped, so this opening needs a pace with stopsTime; a scaled wait
  // would not end here.
  co_await Wait();
}

void ScriptSteps::MonoLabel(std::string_view speaker) const {
  const StoryLine* label = lines_.Label(speaker);
  engine::GameObject* name = director_.monoName.get();
  if (label == nullptr || name == nullptr) return;
  if (engine::Text* text = name->GetComponent<engine::Text>()) text->SetText(label->In(Language()));
}

void ScriptSteps::DiaLabel(std::string_view speaker) const {
  const StoryLine* label = lines_.Label(speaker);
  if (engine::Text* text = director_.diaName.get(); text && label) text->SetText(label->In(Language()));
}

void ScriptSteps::Mono(const StoryLine& line) const {
  if (line.speaker != StoryLines::kNarrator) MonoLabel(line.speaker);
  director_.MonoLine(line.In(Language()));
}

void ScriptSteps::Dia(const StoryLine& line) const {
  if (line.speaker != StoryLines::kNarrator) DiaLabel(line.speaker);
  director_.DiaLine(line.In(Language()));
}

engine::Routine ScriptSteps::Pause() const {
  if (pace_.stopsTime) {
    co_await engine::WaitRealtime(pace_.pause);
  } else {
    co_await engine::WaitSeconds(pace_.pause);
  }
}

engine::Routine ScriptSteps::Tap() const { co_await TutorialMgr::AwaitTap(); }

engine::Routine ScriptSteps::Next() const {
  co_await Pause();
  co_await Tap();
  Click();
}

void ScriptSteps::Click() const { director_.Click(); }

void ScriptSteps::Close(unsigned hide) const {
  // The pieces are bits: kSelf | kMono | kMonoName is 1 + 2 + 8 = 11, which leaves the dialogue
  // box and its label as they are.
  if (hide & kSelf) TutorialMgr::Show(director_.self, false);
  if (hide & kMono) TutorialMgr::Show(director_.mono, false);
  if (hide & kDia) TutorialMgr::Show(director_.dia, false);
  if (hide & kMonoName) TutorialMgr::Show(director_.monoName, false);
  if (hide & kDiaName) {
    engine::ShowIfAlive(director_.diaName, false);
  }
  // Written even when the label has just been hidden, so the next scene that shows it starts from
  // the hero's name.
  MonoLabel(StoryLines::kHero);
  TutorialMgr::Show(director_.boy, true);
  TutorialMgr::Show(director_.diaImage, true);
  PlayerMovement::Instance().dontMove = false;
  if (pace_.stopsTime) GameOver::ResumeTime();  // the death panel keeps time stopped
}

}  // namespace game
