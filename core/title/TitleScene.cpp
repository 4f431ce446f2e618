#include "core/title/TitleScene.h"

#include "core/hud/Widgets.h"
#include "core/language/DisplayLanguage.h"
#include "core/language/Texts.h"
#include "core/record/SaveErrorPanel.h"
#include "core/sound/SoundClips.h"
#include "core/title/Between.h"
#include "core/title/Main.h"
#include "core/title/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"
#include "platform/world/camera.h"
#include "platform/world/sky.h"

namespace game {

using engine::GameObject;
using widgets::Label;
using widgets::MakeButton;
using widgets::Panel;

void BuildTitle(engine::Engine& e) {
  const SoundClips& sounds = SoundClips::Shipped();
  engine::Sky& sky = e.CreateObject("Sky").AddComponent<engine::Sky>();
  sky.material = "TitleSky";

  // The camera first: it opens the save store when it is created.
  GameObject& cameraObject = e.CreateObject("Main Camera");
  engine::Camera& view = cameraObject.AddComponent<engine::Camera>();
  view.uiCamera = true;
  camera& titleCamera = cameraObject.AddComponent<camera>();
  titleCamera.uiCamera = &view;
  titleCamera.sky = &sky;

  GameObject& canvas = e.CreateObject("Canvas");
  canvas.AddComponent<engine::Canvas>();
  GameObject& mainObject = e.CreateObject("Main");
  Main& main = mainObject.AddComponent<Main>();
  main.sky = &sky;
  main.StartClip.clip = sounds.Clip("StartClip");
  main.revClip.clip = sounds.Clip("revClip");
  engine::Ref<Main> mainRef = &main;

  const int shown = DisplayLanguage();
  MakeButton(e, "StartBtn", canvas, {0.5f, 0.3f}, {600, 160}, "title.start"_text.In(shown)).AddCall(main, "StartBtn");
  MakeButton(e, "Korean", canvas, {0.3f, 0.15f}, {300, 100}, "title.korean"_text.In(shown)).AddListener([mainRef] {
    if (Main* m = mainRef.get()) m->Language(0);
  });
  MakeButton(e, "English", canvas, {0.7f, 0.15f}, {300, 100}, "title.english"_text.In(shown)).AddListener([mainRef] {
    if (Main* m = mainRef.get()) m->Language(1);
  });
  MakeButton(e, "QuitBtn", canvas, {0.9f, 0.95f}, {160, 100}, "X").AddCall(main, "QuitBtn");

  GameObject& thanks = Panel(e, "Thanks", canvas, {900, 1200}, false);
  MakeButton(e, "Close", thanks, {0.5f, 0.1f}, {300, 100}, "title.ok"_text.In(shown)).AddCall(main, "ThanksOff");
  GameObject& loading = Panel(e, "Loading", canvas, widgets::kScreen, false);
  GameObject& alarm = Panel(e, "Alarm", canvas, {900, 160}, false);
  engine::Text& line = Label(e, "Text", alarm, "");

  // Covers the whole title while it is up: nothing behind it shows or
  // takes a tap.
  GameObject& problem = Panel(e, "SaveError", canvas, widgets::kScreen, false);
  SaveErrorPanel& report = problem.AddComponent<SaveErrorPanel>();
  report.message = &Label(e, "Message", problem, "", 40);
  report.message->gameObject().GetComponent<engine::UiRect>()->Place({0.5f, 0.6f}, {920, 900});
  engine::Button& fresh = MakeButton(e, "FreshBtn", problem, {0.3f, 0.12f}, {360, 120}, "");
  fresh.AddCall(report, "Remedy");
  engine::Button& quit = MakeButton(e, "QuitBtn", problem, {0.7f, 0.12f}, {360, 120}, "");
  quit.AddCall(report, "QuitBtn");
  report.freshButton = &fresh.gameObject();
  report.freshLabel = widgets::ButtonLabel(fresh);
  report.quitLabel = widgets::ButtonLabel(quit);
  report.noticeBox = &alarm;
  report.noticeLine = &line;

  main.alarm = &alarm;
  main.lang = &line;
  main.thanks = &thanks;
  main.loading = &loading;
  main.saveError = &report;
}

void BuildBetween(engine::Engine& e) { e.CreateObject("Between").AddComponent<Between>().num = 1; }

}  // namespace game
