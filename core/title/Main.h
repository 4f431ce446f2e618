#pragma once
// The title's controller: settles the language (the device's on a first
// start), applies the stored sound switches to the mixer, offers the start
// button (loads the game world once, asynchronously) and quits on a second
// press of the back key within 1 s. While the save did not open, the start
// button shows the save report instead: the game world never runs over a
// save it could not read.
#include <functional>
#include <memory>
#include <string_view>

#include "platform/device/audio_source.h"
#include "platform/runtime/component.h"
#include "platform/runtime/ref.h"
#include "platform/runtime/routine.h"

namespace engine {
class AudioMixer;
class Sky;
class GameObject;
class Text;
struct AsyncLoad;
}  // namespace engine

namespace game {

class SaveErrorPanel;

class Main : public engine::Component {
 public:
  static void Methods(engine::MethodTable& t);

  // Cached wait, real time.
  static constexpr float Delay1 = 0.02f;

  // ---- state ----
  bool clicked = false;  // the start button counted once
  bool goBack = false;   // the back key was pressed within the last second
  int language = 0;      // 0 Korean, 1 English
  float a = 0;           // the sky's angle turned by the title

  // ---- scene references (set when the scene is built) ----
  engine::AudioSource StartClip;
  engine::AudioSource revClip;
  engine::Ref<engine::Text> lang;        // the notice box's line
  engine::AudioMixer* mixer = nullptr;   // null: the device's mixer
  engine::Ref<engine::GameObject> alarm;    // the notice box
  engine::Ref<engine::GameObject> thanks;   // the thanks panel
  engine::Ref<engine::GameObject> loading;  // the loading panel
  engine::Ref<SaveErrorPanel> saveError;    // the report of a save that did not open
  engine::Ref<engine::Sky> sky;             // the sky it turns
  // Shows the title's labels in a language (0 Korean, 1 English): at the
  // start and after each language button. Set by the scene builder.
  std::function<void(int)> relabel;

  // The load started by the start button (empty before).
  std::shared_ptr<engine::AsyncLoad> load;

  // ---- controls ----
  void StartBtn();
  void Language(int value);
  void RankingBtn();
  void QuitBtn();
  void ThanksOn();
  void ThanksOff();
  // Called by name after a delay.
  void revSound();
  void BackAgain();
  // Shows `text` in the title's notice box (and the journal).
  void ShowNotice(std::string_view text);

  // ---- engine hooks ----
  void Start() override;
  void Update() override;

 private:
  engine::AudioMixer& Mixer() const;
  void Quit();
  engine::Routine TurnSky();
};

}  // namespace game
