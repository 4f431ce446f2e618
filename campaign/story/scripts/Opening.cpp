// The opening of the game: the hero's mine goes dark, the monsters come, and
// the old man teaches him the art that raises the dead. Played in the town
// on a fresh save; only its last step is stored ("tut0" = "1"), so a game
// left in the middle starts it again from its first line.
#include "campaign/TutorialMgr.h"
#include "campaign/story/scripts/StoryScenes.h"
#include "campaign/story/scripts/ScriptSteps.h"
#include "core/camera/CameraMovement.h"
#include "state/SaveStore.h"
#include "core/sound/SoundManager.h"
#include "hero/PlayerMovement.h"
#include "platform/runtime/game_object.h"
#include "state/GameState.h"

namespace game {

namespace {

// The HUD groups the opening hides while it plays.
void ShowHud(TutorialMgr& d, bool shown) {
  TutorialMgr::Show(d.options, shown);
  TutorialMgr::Show(d.buttons, shown);
  TutorialMgr::Show(d.lowers, shown);
  TutorialMgr::Show(d.golds, shown);
}

}  // namespace

engine::Routine Tutorial0(TutorialMgr& d) {
  ScriptSteps s(d, ScriptPace::Opening());
  CameraMovement& camera = CameraMovement::Instance();
  SoundManager& sound = SoundManager::instance();
  PlayerMovement& hero = PlayerMovement::Instance();
  int& line = State().story.SceneLine(StoryProgress::kOpening);
  auto say = [&s, &line] { s.Mono(s.Text("ment", line)); };
  auto sayDia = [&s, &line] { s.Dia(s.Text("ment", line)); };
  auto shake = [&camera, &sound, &d](float time, float intensity) {
    camera.OnShakeCamera(time, intensity);
    sound.SFXPlay("shake", d.shake);
  };
  auto lightOut = [&sound, &d](size_t i) {
    TutorialMgr::Show(d.lights[i], false);
    sound.SFXPlay("off", d.lightOff);
  };

  // The mine, where the boy works, before the dark.
  s.Freeze();
  co_await s.Wait(0.8f);
  co_await s.Wait(0.8f);
  hero.dontMove = true;
  ShowHud(d, false);
  if (sound.bglist.size() > 4) sound.BGMPlay(sound.bglist[4]);
  TutorialMgr::Show(d.mine, true);
  camera.FarLook(d.mine.get());
  TutorialMgr::Show(d.self, true);
  TutorialMgr::Show(d.mono, true);
  TutorialMgr::Show(d.boy, false);
  say();
  co_await s.Pause();

  // The ground shakes; the monsters and the fire.
  co_await s.Tap();
  s.Click();
  ++line;
  say();
  shake(1.0f, 0.5f);
  TutorialMgr::Show(d.tutMons, true);
  TutorialMgr::Show(d.fire, true);
  co_await s.Pause();

  // The lights go out, faster and faster.
  const size_t lights = d.lights.size();
  for (size_t i = 0; i < 5 && i < lights; ++i) {
    lightOut(i);
    co_await engine::WaitSeconds(0.5f);
  }
  shake(1.0f, 0.5f);
  for (size_t i = 5; i < 10 && i < lights; ++i) {
    lightOut(i);
    camera.OnShakeCamera(0.2f, 0.3f);
    co_await engine::WaitSeconds(0.4f);
  }
  shake(1.0f, 0.5f);
  for (size_t i = 10; i < lights; ++i) {
    lightOut(i);
    camera.OnShakeCamera(0.2f, 0.3f);
    co_await engine::WaitSeconds(0.25f);
  }
  shake(1.2f, 0.6f);
  co_await s.Pause();

  // Darkness; the boy wakes in the ruined town.
  co_await s.Tap();
  TutorialMgr::Show(d.lights2, false);
  s.Click();
  ++line;
  say();
  TutorialMgr::Show(d.power, false);
  TutorialMgr::Show(d.fire, false);
  camera.Far();
  camera.Player = camera.soldier;
  s.Freeze();
  if (engine::GameObject* start = d.startpoint.get()) hero.gameObject().transform.SetPosition(start->transform.position());
  co_await s.Pause();

  co_await s.Tap();
  s.Click();
  ++line;
  say();
  co_await s.Pause();
  s.Hold();

  // The lamps come back one by one; the old man.
  co_await s.Tap();
  s.Click();
  ++line;
  say();
  for (const TutorialMgr::Object& lamp : d.lights2) {
    TutorialMgr::Show(lamp, true);
    sound.SFXPlay("off", d.lighton);
    co_await engine::WaitSeconds(0.5f);
  }
  sound.SFXPlay("water", d.water);
  TutorialMgr::Show(d.oldman, true);
  co_await s.Pause();

  co_await s.Tap();
  s.Click();
  TutorialMgr::Show(d.dia, true);
  ++line;
  sayDia();
  co_await s.Pause();

  co_await s.Tap();  // the boy answers: no click here
  TutorialMgr::Show(d.monoName, true);
  TutorialMgr::Show(d.boy, true);
  ++line;
  say();
  sound.SFXPlay("water", d.water);
  co_await s.Pause();

  for (int i = 0; i < 3; ++i) {  // lines 7 (old man), 8 (boy), 9 (old man)
    co_await s.Tap();
    s.Click();
    ++line;
    if (i == 1) {
      say();
    } else {
      sayDia();
    }
    co_await s.Pause();
  }

  // The old man's gift: the power.
  co_await s.Tap();
  s.Click();
  ++line;
  say();
  TutorialMgr::Show(d.boy, false);
  TutorialMgr::Show(d.monoName, false);
  TutorialMgr::Show(d.dia, false);
  TutorialMgr::Show(d.power, true);
  co_await s.Pause();

  for (int i = 0; i < 2; ++i) {  // lines 11 and 12
    co_await s.Tap();
    s.Click();
    ++line;
    say();
    co_await s.Pause();
  }

  // The end: the town is his; the first way to go.
  co_await s.Tap();
  s.Click();
  TutorialMgr::Show(d.self, false);
  TutorialMgr::Show(d.mono, false);
  TutorialMgr::Show(d.boy, true);
  TutorialMgr::Show(d.oldman, false);
  TutorialMgr::Show(d.tutMons, false);
  State().story.Set(StoryProgress::kOpening, 1);
  SaveStore::Flush();
  TutorialMgr::Show(d.up, true);
  TutorialMgr::ShowAt(d.startAlarm, 0);
  TutorialMgr::ShowAt(d.startAlarm, 1);
  ShowHud(d, true);
  co_await s.Pause();
  hero.dontMove = false;
}

}  // namespace game
