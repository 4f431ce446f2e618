/*
 * Builds two scenes in code: the title, and the loading screen whose Between component moves on to
 * the world. BuildTitle creates the sky and camera, then the canvas with Main, the labels and
 * buttons, and last the panels, and hands Main references to what it drives. Buttons reach Main or
 * the save report either by method name or through a listener. The label list outlives the build
 * inside Main's relabel function, which is how a language change reaches text already on screen.
 */
#include "core/title/TitleScene.h"

#include <memory>
#include <string>
#include <vector>

#include "core/hud/Widgets.h"
#include "core/language/DisplayLanguage.h"
#include "core/language/Texts.h"
#include "core/record/SaveErrorPanel.h"
#include "core/sound/SoundClips.h"
#include "core/title/Between.h"
#include "core/title/Main.h"
#include "core/title/camera.h"
#include "platform/device/device.h"
#include "platform/device/services.h"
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

// Expects to fill a fresh scene: it creates its objects without looking for existing ones.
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
  // The language listeners hold this reference rather than a bare pointer and test it on each
  // press, so a press without a Main does nothing.
  engine::Ref<Main> mainRef = &main;

  // Every label of the title with its text, shown again in the language a
  // language button picks.
  struct Labelled {
    engine::Ref<engine::Text> text;
    // Kept as an address, so the pair must outlive the list.
    const TextPair* pair;
    // Text that follows the translated part and is the same in each language.
    std::string tail;
  };
  // Shared, because relabel needs the list after this function has returned.
  auto labels = std::make_shared<std::vector<Labelled>>();
  // Serves only the first showing of the labels: Main::Start calls relabel with the language it
  // settles on.
  const int shown = DisplayLanguage();
  auto labelled = [&](engine::Text* text, const TextPair& pair, std::string tail = {}) {
    if (text) text->SetText(pair.In(shown) + tail);
    // The tail is moved only here, after the line above has used it. A null text is listed too,
    // and relabel skips it.
    labels->push_back({text, &pair, std::move(tail)});
  };
  // The game's name high over the turning background, the version in the
  // corner where players look for it.
  GameObject& name = widgets::Widget(e, "GameName", canvas, {0.5f, 0.74f}, {960, 260});
  engine::Text& nameText = Label(e, "Text", name, "", 120);
  nameText.color = {1.0f, 0.84f, 0.45f, 1};
  labelled(&nameText, "title.name"_text);
  // Positions are fractions of the canvas with y counted from the bottom, so 0.66 puts this line
  // below the name at 0.74.
  GameObject& tagline = widgets::Widget(e, "Tagline", canvas, {0.5f, 0.66f}, {960, 90});
  engine::Text& taglineText = Label(e, "Text", tagline, "", 40);
  taglineText.color = {0.85f, 0.85f, 0.9f, 1};
  labelled(&taglineText, "title.tagline"_text);
  GameObject& version = widgets::Widget(e, "Version", canvas, {1, 0}, {360, 60}, {-190, 40});
  engine::Text& versionText = Label(e, "Text", version, "", 28);
  versionText.alignment = engine::TextAlign::MiddleRight;
  // The version number goes in as the tail, so relabel swaps the words before it and puts the same
  // number back.
  labelled(&versionText, "title.version"_text, " " + engine::Services::Get().device->AppVersion());

  engine::Button& start = MakeButton(e, "StartBtn", canvas, {0.5f, 0.3f}, {600, 160}, "");
  // The string must match a name in Main::Methods, as must the other names given to AddCall with
  // main.
  start.AddCall(main, "StartBtn");
  labelled(widgets::ButtonLabel(start), "title.start"_text);
  engine::Button& korean = MakeButton(e, "Korean", canvas, {0.3f, 0.15f}, {300, 100}, "");
  // A listener instead of a call by name, since Language needs an argument: 0 for Korean, 1 for
  // English.
  korean.AddListener([mainRef] {
    if (Main* m = mainRef.get()) m->Language(0);
  });
  labelled(widgets::ButtonLabel(korean), "title.korean"_text);
  engine::Button& english = MakeButton(e, "English", canvas, {0.7f, 0.15f}, {300, 100}, "");
  english.AddListener([mainRef] {
    if (Main* m = mainRef.get()) m->Language(1);
  });
  labelled(widgets::ButtonLabel(english), "title.english"_text);
  // The X reads the same in both languages, so it is not entered in the label list.
  MakeButton(e, "QuitBtn", canvas, {0.9f, 0.95f}, {160, 100}, "X").AddCall(main, "QuitBtn");

  GameObject& thanks = Panel(e, "Thanks", canvas, {900, 1200}, false);
  engine::Button& close = MakeButton(e, "Close", thanks, {0.5f, 0.1f}, {300, 100}, "");
  close.AddCall(main, "ThanksOff");
  labelled(widgets::ButtonLabel(close), "title.ok"_text);
  // Capturing the shared pointer by value keeps the list alive for as long as Main holds this
  // function.
  main.relabel = [labels](int language) {
    for (const Labelled& l : *labels) {
      if (engine::Text* t = l.text.get()) t->SetText(l.pair->In(language) + l.tail);
    }
  };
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
  // Shares its object name with the title's X button, but calls the report's QuitBtn, not Main's.
  engine::Button& quit = MakeButton(e, "QuitBtn", problem, {0.7f, 0.12f}, {360, 120}, "");
  quit.AddCall(report, "QuitBtn");
  report.freshButton = &fresh.gameObject();
  report.freshLabel = widgets::ButtonLabel(fresh);
  report.quitLabel = widgets::ButtonLabel(quit);
  // The report is given the same box and line that Main uses for its own notices, so the two share
  // one place on screen.
  report.noticeBox = &alarm;
  report.noticeLine = &line;

  // Main::Start may already show a notice or the save report, so these must be set by the time it
  // runs.
  main.alarm = &alarm;
  main.lang = &line;
  main.thanks = &thanks;
  main.loading = &loading;
  main.saveError = &report;
}

void BuildBetween(engine::Engine& e) {
  // Index 1 is also the scene that the title's start button loads.
  e.CreateObject("Between").AddComponent<Between>().num = 1;
  // The loader between a run and the town: the package's backdrop and a
  // line that says what is happening, not a blank screen.
  GameObject& canvas = e.CreateObject("BetweenCanvas");
  canvas.AddComponent<engine::Canvas>();
  GameObject& backdrop = Panel(e, "Loading", canvas, widgets::kScreen, true);
  GameObject& line = widgets::Widget(e, "Line", backdrop, {0.5f, 0.45f}, {900, 120});
  engine::Text& text = Label(e, "Text", line, "", 48);
  // Set once, with no label list: this screen has no language buttons.
  text.SetText("between.loading"_text.In(DisplayLanguage()));
}

}  // namespace game
