/*
 * Runs the title screen. Start settles the language, relabels the screen, sets the mixer from the
 * stored switches and sets the sky turning; after that Update watches the back key, and buttons
 * call in by the names listed in Methods. Start and StartBtn both turn to the save report when the
 * save store is not loaded. The goBack flag, set by Update and cleared by the delayed BackAgain,
 * decides whether a back press warns or quits.
 */
#include "core/title/Main.h"

#include <string>

#include "core/language/Texts.h"
#include "core/record/SaveErrorPanel.h"
#include "state/SaveStore.h"
#include "state/StoredValue.h"
#include "platform/device/services.h"
#include "platform/runtime/engine.h"
#include "platform/world/sky.h"
#include "platform/runtime/journal.h"
#include "platform/ui/text.h"

namespace game {

namespace {

// A switch reads as off only when it is stored as 0.
bool SwitchOff(const char* key) {
  // The fallback of 1 makes a switch that was never stored read as on; text that does not parse
  // reads as on too.
  std::optional<int> value = ParseStoredInt(SaveStore::GetString(key, "1"));
  return value && *value == 0;
}

}  // namespace

void Main::Methods(engine::MethodTable& t) {
  t.Method("StartBtn", &Main::StartBtn);
  t.Method("Language", &Main::Language);
  t.Method("RankingBtn", &Main::RankingBtn);
  t.Method("QuitBtn", &Main::QuitBtn);
  t.Method("ThanksOn", &Main::ThanksOn);
  t.Method("ThanksOff", &Main::ThanksOff);
  t.Method("revSound", &Main::revSound);
  t.Method("BackAgain", &Main::BackAgain);
}

engine::AudioMixer& Main::Mixer() const { return mixer ? *mixer : *engine::Services::Get().mixer; }

void Main::Start() {
  // Here -1 means that no choice is stored, so the device's language decides; 0 could not mark
  // that, being Korean.
  language = SaveStore::GetInt("language", -1);
  if (language == -1) {
    if (engine::Services::Get().device->SystemLanguage() == "Korean") {
      language = 0;
      ShowNotice("title.language_korean"_text.In(language));
    } else {
      language = 1;
      ShowNotice("title.language_english"_text.In(language));
    }
    // Written by the next flush of anyone.
    if (SaveStore::IsLoaded()) SaveStore::SetInt("language", language);
  }
  if (relabel) relabel(language);

  Mixer().SetFloat("SFXVolumePara", SwitchOff("sfxSet") ? -80.0f : 0.5f);
  Mixer().SetFloat("BGMVolumePara", SwitchOff("bgmSet") ? -80.0f : 0.5f);

  // Called by name, so revSound must stay in the Methods table.
  Invoke("revSound", 1.0f);
  StartRoutine(TurnSky());

  if (!SaveStore::IsLoaded()) {
    if (SaveErrorPanel* panel = saveError.get()) panel->Show(language);
  }
}

engine::Routine Main::TurnSky() {
  co_await engine::WaitRealtime(Delay1);
  while (true) {
    // Falls by 0.1 about every 0.02 s, so near 5 a second, and is not wrapped.
    a -= 0.1f;
    if (engine::Sky* s = sky.get()) s->SetFloat("_Rotation", a);
    co_await engine::WaitRealtime(Delay1);
  }
}

void Main::Update() {
  if (!engine::Services::Get().input->BackKeyDown()) return;
  // With a first press at 0 s, one at 0.6 s finds goBack set and quits; one at 1.2 s comes after
  // BackAgain and only warns again.
  if (goBack) {
    Quit();
    return;
  }
  ShowNotice("title.back_again"_text.In(language));
  engine::ShowIfAlive(thanks, false);
  goBack = true;
  Invoke("BackAgain", 1.0f);
}

void Main::BackAgain() {
  goBack = false;
  engine::ShowIfAlive(alarm, false);
}

void Main::revSound() { revClip.Play(); }

void Main::StartBtn() {
  // The world would run on defaults that can never be saved: tell the player instead.
  if (!SaveStore::IsLoaded()) {
    if (SaveErrorPanel* panel = saveError.get()) panel->Show(language);
    return;
  }
  if (clicked) return;
  // Set before the load starts and not cleared here, so a second tap cannot start another load.
  clicked = true;
  StartClip.Play();
  engine::ShowIfAlive(loading, true);
  load = engine().LoadSceneAsync(1);
}

void Main::Language(int value) {
  language = SaveStore::GetInt("language", 0);
  if (value == 0) {
    ShowNotice("title.language_korean"_text.In(language));
    SaveStore::SetInt("language", 0);
  } else if (value == 1) {
    ShowNotice("title.language_english"_text.In(language));
    SaveStore::SetInt("language", 1);
  }
  // A value other than 0 or 1 changes no language but still flushes what is pending.
  SaveStore::Flush();
  if (relabel && (value == 0 || value == 1)) relabel(value);
}

void Main::RankingBtn() {
  if (language == 0) return;
  language = 0;
  SaveStore::SetInt("language", 0);
}

void Main::QuitBtn() { Quit(); }

void Main::ThanksOn() {
  engine::ShowIfAlive(thanks, true);
}

void Main::ThanksOff() {
  engine::ShowIfAlive(thanks, false);
}

void Main::ShowNotice(std::string_view text) {
  if (engine::Text* line = lang.get()) line->SetText(std::string(text));
  engine::ShowIfAlive(alarm, true);
  engine::Journal::Write("notice", text);
}

void Main::Quit() {
  engine::Services::Get().device->RequestQuit();
  engine().Quit();
}

}  // namespace game
