/*
 * Turns named decibel parameters into the linear gain of a group in a tree. Groups refer to
 * parameters by name, so SetFloat takes effect at the next gain query with nothing to propagate.
 * The constructor creates "Master" first, which Master() and AddGroup rely on. Groups live on the
 * heap, so pointers to them stay valid when the list grows or the mixer is moved.
 */
#include "platform/device/audio_mixer.h"

#include <cmath>

#include "platform/runtime/log.h"

namespace engine {

AudioMixer::AudioMixer() {
  auto master = std::make_unique<AudioMixerGroup>();
  master->name = "Master";
  master->path = "Master";
  default_ = master.get();
  groups_.push_back(std::move(master));
}

AudioMixer AudioMixer::CreateGameMixer() {
  AudioMixer mixer;
  mixer.AddGroup("BGMVolume", nullptr, "BGMVolumePara");
  mixer.SetDefaultGroup(mixer.AddGroup("SFXVolume", nullptr, "SFXVolumePara"));
  return mixer;
}

const AudioMixerGroup* AudioMixer::AddGroup(std::string_view name, const AudioMixerGroup* parent,
                                            std::string_view volumeParameter) {
  if (parent == nullptr) parent = Master();
  auto group = std::make_unique<AudioMixerGroup>();
  group->name = std::string(name);
  group->path = parent->path + "/" + group->name;
  group->parent = parent;
  group->volumeParameter = std::string(volumeParameter);
  if (!volumeParameter.empty()) ExposeParameter(volumeParameter);
  groups_.push_back(std::move(group));
  return groups_.back().get();
}

// A parameter already exposed keeps its value, so a second group sharing it does not reset the
// volume.
void AudioMixer::ExposeParameter(std::string_view name, float dB) {
  for (Parameter& parameter : parameters_) {
    if (parameter.name == name) return;
  }
  parameters_.push_back({std::string(name), dB});
}

bool AudioMixer::SetFloat(std::string_view name, float dB) {
  // NaN fails both comparisons of the clamp below, so it would be stored unchanged.
  if (std::isnan(dB)) {
    log::Warning("audio: " + std::string(name) + " set to NaN, ignored");
    return false;
  }
  for (Parameter& parameter : parameters_) {
    if (parameter.name == name) {
      parameter.value = dB < kMinDb ? kMinDb : (dB > kMaxDb ? kMaxDb : dB);
      return true;
    }
  }
  log::Warning("audio: mixer has no exposed parameter '" + std::string(name) + "'");
  return false;
}

bool AudioMixer::GetFloat(std::string_view name, float& out) const {
  for (const Parameter& parameter : parameters_) {
    if (parameter.name == name) {
      out = parameter.value;
      return true;
    }
  }
  return false;
}

std::vector<const AudioMixerGroup*> AudioMixer::FindMatchingGroups(std::string_view subPath) const {
  std::vector<const AudioMixerGroup*> found;
  for (const auto& group : groups_) {
    // A child's path contains its parent's, so a match on a parent also returns its descendants.
    if (group->path.find(subPath) != std::string::npos) found.push_back(group.get());
  }
  return found;
}

float AudioMixer::GroupVolumeDb(const AudioMixerGroup* group) const {
  float sum = 0;
  for (; group != nullptr; group = group->parent) {
    float value = 0;
    if (!group->volumeParameter.empty() && GetFloat(group->volumeParameter, value)) sum += value;
  }
  return sum;
}

// Decibels add up along the path: a group at -14 dB under one at -6 dB sums to -20 dB, a gain of
// 10^(-20/20) = 0.1. A null group sums to 0 dB, a gain of 1.
float AudioMixer::GroupGain(const AudioMixerGroup* group) const {
  float dB = GroupVolumeDb(group);
  if (dB <= kMinDb) return 0.0f;
  return std::pow(10.0f, dB / 20.0f);
}

}  // namespace engine
