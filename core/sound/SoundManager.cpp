/*
 * Plays effects from reusable objects kept per name and music from one source, and maps the
 * switches and sliders to mixer values. An effect passes the sfxSet gate, takes an idle object or
 * a new one, and is switched off again by a timed call to Done. Being inactive is the only mark of
 * an idle object, so code that makes or ends one has to keep to that. Switches and sliders write
 * the same mixer values, so the last one used wins.
 */
#include "core/sound/SoundManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/language/DisplayLanguage.h"
#include "core/language/Texts.h"
#include "core/sound/OneShotSound.h"
#include "core/sound/SoundClips.h"
#include "state/SaveStore.h"
#include "state/StoredValue.h"
#include "platform/device/services.h"
#include "platform/runtime/engine.h"
#include "platform/ui/text.h"
#include "state/StoryProgress.h"

namespace game {

namespace {

// A switch's stored value; one that is not a whole number leaves `current`.
int StoredSwitch(const char* key, int current) {
  // A switch that was never stored reads as "1", so sound starts out on.
  std::optional<int> value = ParseStoredInt(SaveStore::GetString(key, "1"));
  return value ? *value : current;
}

// A slider's linear value in decibels, never below the off value: the
// bottom of the slider (0) would otherwise be minus infinity, and a value
// below it not a number at all.
float SliderDb(float v) {
  // Full slider gives 0 dB, 0.1 gives -20 and 0.0001 gives -80, where the floor begins.
  float dB = 20.0f * std::log10(v);
  // The comparison is false for a value that is not a number, so that case also lands on the off
  // value; turning the test round would let it through.
  return dB >= SoundManager::kOffDb ? dB : SoundManager::kOffDb;
}

void SetLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (engine::Text* t = label.get()) t->SetText(text);
}

}  // namespace

SoundManager& SoundManager::instance() { return engine::FindOrCreate<SoundManager>(); }

void SoundManager::Methods(engine::MethodTable& t) {
  t.Method("SFXOn", &SoundManager::SFXOn);
  t.Method("SFXOFf", &SoundManager::SFXOFf);
  t.Method("BGMOn", &SoundManager::BGMOn);
  t.Method("BGMOFf", &SoundManager::BGMOFf);
  t.Method("SFXVolume", &SoundManager::SFXVolume);
  t.Method("BGMVolume", &SoundManager::BGMVolume);
}

engine::AudioMixer& SoundManager::Mixer() const { return mixer ? *mixer : *engine::Services::Get().mixer; }

void SoundManager::SetSwitchEffect(engine::GameObject* effect) { eff = effect; }

// The stored music switch does not decide whether the music plays here; it only sets the mixer
// value afterwards, in SetBgm. Unlike BGMPlay, this start has no delay.
void SoundManager::Start() {
  // The intro has been seen: the town music plays at once.
  if (StoryProgress::Stored(StoryProgress::kOpening) != 0 && !bglist.empty() && bglist[0]) {
    std::vector<const engine::AudioMixerGroup*> groups = Mixer().FindMatchingGroups("BGMVolume");
    if (!groups.empty()) bgSound.outputAudioMixerGroup = groups.front();
    bgSound.clip = bglist[0];
    bgSound.loop = true;
    bgSound.Play();
  }
  SetSfx(StoredSwitch("sfxSet", sfxSet));
  SetBgm(StoredSwitch("bgmSet", bgmSet));
}

void SoundManager::SFXPlay(std::string_view name, const engine::AudioClip* clip) {
  // Tested before the clip, so a missing clip is not logged while the effects are off.
  if (sfxSet == 0) return;
  if (!clip) {
    engine::log::Warning("SoundManager: no clip for the sound " + std::string(name));
    return;
  }
  OneShotSound& sound = IdleOneShot(name);
  // A reused object is still switched off from its last sound and has to be active before it plays
  // and takes the timed call.
  sound.gameObject().SetActive(true);
  sound.source.clip = clip;
  sound.source.Play();
  static const engine::Name done("Done");
  sound.Invoke(done, static_cast<float>(clip->length));
}

// Creates an empty list for a name seen for the first time. The returned reference stays valid
// when other names are added, because map entries do not move.
std::vector<engine::Ref<engine::GameObject>>& SoundManager::Kept(std::string_view name) {
  auto it = oneShots_.find(name);
  if (it == oneShots_.end()) it = oneShots_.emplace(std::string(name), std::vector<engine::Ref<engine::GameObject>>{}).first;
  std::vector<engine::Ref<engine::GameObject>>& kept = it->second;
  // Also lets IdleOneShot use each object without a null check.
  std::erase_if(kept, [](const engine::Ref<engine::GameObject>& object) { return object.get() == nullptr; });  // gone with a scene load
  return kept;
}

OneShotSound& SoundManager::NewOneShot(std::string_view name, std::vector<engine::Ref<engine::GameObject>>& kept) {
  engine::GameObject& object = engine().CreateObject(std::string(name) + "Sound");
  kept.emplace_back(&object);
  return object.AddComponent<OneShotSound>();
}

OneShotSound& SoundManager::IdleOneShot(std::string_view name) {
  std::vector<engine::Ref<engine::GameObject>>& kept = Kept(name);
  for (const engine::Ref<engine::GameObject>& ref : kept) {
    engine::GameObject* object = ref.get();
    // An object about to be destroyed may be inactive too, but it would vanish under the new
    // sound.
    if (!object->activeSelf() && !object->destroyPending()) {
      if (OneShotSound* sound = object->GetComponent<OneShotSound>()) return *sound;
    }
  }
  return NewOneShot(name, kept);
}

bool SoundManager::ReserveOneShots(std::string_view name, int count) {
  if (sfxSet == 0) return false;
  std::vector<engine::Ref<engine::GameObject>>& kept = Kept(name);
  // A negative count is raised to 0 first; cast directly, it would become a huge size.
  kept.reserve(static_cast<size_t>(std::max(count, 0)));
  while (static_cast<int>(kept.size()) < count) NewOneShot(name, kept).gameObject().SetActive(false);
  return true;
}

void SoundManager::BGMPlay(const engine::AudioClip* clip) {
  std::vector<const engine::AudioMixerGroup*> groups = Mixer().FindMatchingGroups("BGMVolume");
  // With no matching group the source keeps the output it had.
  if (!groups.empty()) bgSound.outputAudioMixerGroup = groups.front();
  bgSound.clip = clip;
  bgSound.loop = true;
  bgSound.PlayDelayed(2.0);
}

const std::string& SoundManager::SwitchLabel(bool music, bool on) {
  // Without a sound device the label says so, whatever the switch's state.
  if (engine::Services::Get().noSoundDevice)
    return (music ? "options.bgm_no_device"_text : "options.sfx_no_device"_text).In(DisplayLanguage());
  const TextPair& label = music ? (on ? "options.bgm_on"_text : "options.bgm_off"_text)
                                : (on ? "options.sfx_on"_text : "options.sfx_off"_text);
  return label.In(DisplayLanguage());
}

// Any value but 0 counts as on. Effects already sounding are not stopped, only turned down by the
// mixer; new ones are held back by sfxSet.
void SoundManager::SetSfx(int value) {
  sfxSet = value;
  Mixer().SetFloat("SFXVolumePara", value == 0 ? kOffDb : kOnDb);
  SetLabel(check, SwitchLabel(false, value != 0));
}

// The music source is neither paused nor stopped, so switching on again brings the music back at
// the point it has reached meanwhile.
void SoundManager::SetBgm(int value) {
  bgmSet = value;
  Mixer().SetFloat("BGMVolumePara", value == 0 ? kOffDb : kOnDb);
  SetLabel(checkBGM, SwitchLabel(true, value != 0));
}

void SoundManager::RestartEffect() {
  if (engine::GameObject* e = eff.get()) {
    // Off and on again, so an effect that is still active starts over.
    e->SetActive(false);
    e->SetActive(true);
  }
}

void SoundManager::SFXOn() {
  RestartEffect();
  SaveStore::SetString("sfxSet", "1");
  SetSfx(1);
  SaveStore::Flush();
}

void SoundManager::SFXOFf() {
  RestartEffect();
  SaveStore::SetString("sfxSet", "0");
  SetSfx(0);
  SaveStore::Flush();
}

void SoundManager::BGMOn() {
  RestartEffect();
  SaveStore::SetString("bgmSet", "1");
  SetBgm(1);
  SaveStore::Flush();
}

void SoundManager::BGMOFf() {
  RestartEffect();
  SaveStore::SetString("bgmSet", "0");
  SetBgm(0);
  SaveStore::Flush();
}

// Leaves sfxSet alone: while that is 0, SFXPlay starts nothing wherever the slider stands.
void SoundManager::SFXVolume(float v) {
  float dB = SliderDb(v);
  Mixer().SetFloat("SFXVolumePara", dB);
  // The decibel value is stored, not the slider position: 0.5 is saved as about -6.02.
  SaveStore::SetString("sfx", FormatStoredFloat(dB));
  SaveStore::Flush();
}

void SoundManager::BGMVolume(float v) {
  float dB = SliderDb(v);
  Mixer().SetFloat("BGMVolumePara", dB);
  SaveStore::SetString("bgm", FormatStoredFloat(dB));
  SaveStore::Flush();
}

void PlayClip(std::string_view name, const engine::AudioClip* clip) {
  // Looks for a manager without creating one, unlike instance(), so a scene without sound stays
  // that way.
  if (SoundManager* sound = engine::FindExisting<SoundManager>()) sound->SFXPlay(name, clip);
}

void PlaySlot(std::string_view slot) {
  // The slot serves as the effect's name too, so each slot reuses its own set of objects.
  if (const engine::AudioClip* clip = SoundClips::Shipped().Clip(slot)) PlayClip(slot, clip);
}

void PlaySlot(std::string_view slot, std::string_view fallback) {
  if (const engine::AudioClip* clip = SoundClips::Shipped().Clip(slot)) {
    PlayClip(slot, clip);
  } else {
    // The sound then runs under the fallback's name and shares its objects. If the table lacks
    // that slot as well, nothing plays.
    PlaySlot(fallback);
  }
}

}  // namespace game
