#pragma once
// Sound of the world scene: one-shot effects for every subsystem, the
// looping music, and the effects and music switches with their labels and
// volume sliders. The switches are stored ("sfxSet", "bgmSet": "0" off,
// "1" on) and applied to the mixer at every scene start; the slider volumes
// are stored but never read back, so the next switch or scene start sets
// the mixer to the switch's value again.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/audio_source.h"
#include "platform/runtime/component.h"
#include "platform/runtime/ref.h"

namespace engine {
class AudioMixer;
struct AudioClip;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class SoundManager : public engine::Component {
 public:
  // Find-or-create: the cached one, else the first in the scene, else a new
  // object "SoundManager".
  static SoundManager& instance();
  static void Methods(engine::MethodTable& t);

  // Mixer values of a switch.
  static constexpr float kOffDb = -80.0f;
  static constexpr float kOnDb = 0.5f;

  // The switches' labels, "SFX ON" ... "BGM OFF".
  static const std::string& SwitchLabel(bool music, bool on);

  // ---- scene references (set when the scene is built) ----
  // The game's mixer; null: the device's.
  engine::AudioMixer* mixer = nullptr;
  // Music: 0 at scene start, 1 in labyrinth areas, 3 in boss areas.
  std::vector<const engine::AudioClip*> bglist;
  engine::AudioSource bgSound;
  // Shared effect clips other components pass to SFXPlay.
  const engine::AudioClip* error = nullptr;
  const engine::AudioClip* get = nullptr;
  const engine::AudioClip* teleport = nullptr;
  const engine::AudioClip* shoot1 = nullptr;
  const engine::AudioClip* poision = nullptr;
  // The switch labels of the options panel.
  engine::Ref<engine::Text> check;
  engine::Ref<engine::Text> checkBGM;

  // ---- state ----
  int sfxSet = 1;  // 0 off, 1 on; only this gates SFXPlay
  int bgmSet = 1;

  // Plays `clip` once on an object named name + "Sound", switched off when
  // the clip has played and used again by the next effect of that name (a
  // new one when all of that name are sounding); nothing while the effects
  // are off.
  void SFXPlay(std::string_view name, const engine::AudioClip* clip);
  // Makes sure `count` objects of `name` are there for SFXPlay, the ones
  // made idle: for a caller that knows how many of its sounds can overlap,
  // so that a fight does not make them one by one as it grows. False (and
  // nothing made) while the effects are off.
  bool ReserveOneShots(std::string_view name, int count);
  // Makes `clip` the looping music, starting 2 s from now.
  void BGMPlay(const engine::AudioClip* clip);

  // The options panel's switches and sliders.
  void SFXOn();
  void SFXOFf();
  void BGMOn();
  void BGMOFf();
  // Slider value `v` (linear, 0..1) to decibels, at least the off value
  // (-80), stored as "sfx" / "bgm".
  void SFXVolume(float v);
  void BGMVolume(float v);

  // A small effect restarted by every switch.
  void SetSwitchEffect(engine::GameObject* effect);

  // ---- engine hooks ----
  void Start() override;

 private:
  engine::AudioMixer& Mixer() const;
  void SetSfx(int value);
  void SetBgm(int value);
  void RestartEffect();

  engine::Ref<engine::GameObject> eff;
  // The effects' objects by name (switched off between their sounds).
  std::map<std::string, std::vector<engine::Ref<engine::GameObject>>, std::less<>> oneShots_;
  // The objects of `name`, the ones a scene load took dropped.
  std::vector<engine::Ref<engine::GameObject>>& Kept(std::string_view name);
  class OneShotSound& NewOneShot(std::string_view name, std::vector<engine::Ref<engine::GameObject>>& kept);
  class OneShotSound& IdleOneShot(std::string_view name);
};

// One-shot effects by the sound table's slot (data/sounds.tsv), for the
// moments that have no clip field of their own: SFXPlay of the scene's sound
// manager under `name` (the slot's name by default). Nothing when the table
// has no such slot or the scene no sound manager.
void PlaySlot(std::string_view slot);
// `slot` where the table has it, else `fallback` (a kind's own sound, else the common one).
void PlaySlot(std::string_view slot, std::string_view fallback);
void PlayClip(std::string_view name, const engine::AudioClip* clip);

}  // namespace game
