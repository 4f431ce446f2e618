#pragma once
// The audio mixer: a tree of named groups, and named parameters in decibels
// that set a group's volume. The game's mixer (CreateGameMixer) is
//
//   "Master"
//     "BGMVolume"  volume = "BGMVolumePara"
//     "SFXVolume"  volume = "SFXVolumePara"
//
// and a source with no output group plays through "SFXVolume", so the effects
// switch also silences one-shot effects.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AudioMixerGroup {
  std::string name;
  std::string path;                 // "Master/BGMVolume"
  const AudioMixerGroup* parent = nullptr;
  std::string volumeParameter;      // empty: the group is at 0 dB
};

class AudioMixer {
 public:
  static constexpr float kMinDb = -80.0f;  // at or below: silent
  static constexpr float kMaxDb = 20.0f;

  AudioMixer();  // one group, "Master"
  static AudioMixer CreateGameMixer();

  AudioMixer(AudioMixer&&) = default;
  AudioMixer& operator=(AudioMixer&&) = default;

  // Adds a group under `parent` (null: under "Master"); a non-empty
  // `volumeParameter` is exposed at 0 dB and sets the group's volume.
  const AudioMixerGroup* AddGroup(std::string_view name, const AudioMixerGroup* parent,
                                  std::string_view volumeParameter);
  void ExposeParameter(std::string_view name, float dB = 0.0f);

  // Sets an exposed parameter, clamped to [-80, 20] dB (minus infinity, as
  // from 20 x log10(0), gives -80). Returns false and changes nothing for a
  // parameter that is not exposed or a NaN value.
  bool SetFloat(std::string_view name, float dB);
  // False when the parameter is not exposed (out untouched).
  bool GetFloat(std::string_view name, float& out) const;

  const AudioMixerGroup* Master() const { return groups_.front().get(); }
  // Groups whose path contains `subPath` ("BGMVolume" finds
  // "Master/BGMVolume"), in the order they were added.
  std::vector<const AudioMixerGroup*> FindMatchingGroups(std::string_view subPath) const;
  // The group sources without an output group play through.
  const AudioMixerGroup* DefaultGroup() const { return default_; }
  void SetDefaultGroup(const AudioMixerGroup* group) { default_ = group; }

  // Sum of the volume parameters from `group` up to the root, in dB, and the
  // matching linear gain (0 when the sum is at or below -80 dB).
  float GroupVolumeDb(const AudioMixerGroup* group) const;
  float GroupGain(const AudioMixerGroup* group) const;

 private:
  struct Parameter {
    std::string name;
    float value = 0;
  };
  std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
  std::vector<Parameter> parameters_;
  const AudioMixerGroup* default_ = nullptr;
};

}  // namespace engine
