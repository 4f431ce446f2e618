/*
 * Tracks sounds as voices on a clock that moves only in Update, and mirrors them to a backend when
 * one is set. Start copies the clip into a slot and queues a voice; Begin logs it and starts the
 * backend sound, at once or from a later Update. Stop, StopAll and the natural end go through
 * Release, which returns the slot to the free list. Voices stay in the order they were queued.
 */
#include "platform/device/audio_playback.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioPlayback::AudioPlayback(const AudioMixer* mixer) : mixer_(mixer) {
  voices_.reserve(kVoiceRoom);
  clips_.reserve(kVoiceRoom);
  freeClips_.reserve(kVoiceRoom);
  log_.reserve(kLogLimit);
}

AudioPlayback::~AudioPlayback() { StopAll(); }

void AudioPlayback::SetBackend(AudioBackend* backend) {
  if (backend_ != nullptr) {
    for (Voice& voice : voices_) {
      // Voice ids belong to the backend that issued them; zeroing them keeps later gain changes
      // and stops from reaching the new backend with a foreign id.
      if (voice.backendVoice != 0) backend_->Stop(voice.backendVoice);
      voice.backendVoice = 0;
    }
  }
  backend_ = backend;
  // Sounds already under way keep playing for the game; the new backend only
  // hears sounds that start from now on.
}

const AudioMixerGroup* AudioPlayback::Route(const AudioMixerGroup* group) const {
  if (group != nullptr || mixer_ == nullptr) return group;
  return mixer_->DefaultGroup();
}

float AudioPlayback::GainOf(const AudioMixerGroup* group) const {
  if (mixer_ == nullptr) return 1.0f;
  return mixer_->GroupGain(Route(group));
}

int AudioPlayback::Start(const AudioClip& clip, const AudioMixerGroup* group, bool loop, double delaySeconds) {
  Voice voice;
  voice.id = nextId_++;
  if (freeClips_.empty()) {
    // The first sound makes kVoiceRoom slots at once, later ones one at a
    // time past that: a fight's sounds at once find theirs made.
    const size_t more = clips_.empty() ? kVoiceRoom : 1;
    for (size_t i = 0; i < more; ++i) {
      freeClips_.push_back(clips_.size());
      AudioClip& slot = clips_.emplace_back();
      slot.name.reserve(kClipNameRoom);
      slot.path.reserve(kClipPathRoom);
    }
  }
  voice.clip = freeClips_.back();
  freeClips_.pop_back();
  clips_[voice.clip] = clip;  // into a kept copy: its strings' room is reused
  voice.group = Route(group);
  voice.loop = loop;
  voice.startAt = now_ + (std::isfinite(delaySeconds) && delaySeconds > 0 ? delaySeconds : 0);
  voices_.push_back(voice);
  // Begin must act on the stored element: changes made to the local voice after push_back would be
  // lost.
  if (voices_.back().startAt <= now_) Begin(voices_.back());
  return voice.id;
}

void AudioPlayback::Begin(Voice& voice) {
  voice.started = true;
  voice.gain = GainOf(voice.group);
  // Dropping 2048 entries in one go means the remaining ones are shifted once per 2048 starts, not
  // at each start.
  if (log_.size() >= kLogLimit) log_.erase(log_.begin(), log_.begin() + static_cast<std::ptrdiff_t>(kLogLimit / 2));
  log_.push_back({ClipOf(voice).name, voice.group != nullptr ? voice.group->name : "", voice.startAt, voice.loop});
  if (backend_ != nullptr) voice.backendVoice = backend_->Start(ClipOf(voice), voice.loop, voice.gain);
}

void AudioPlayback::End(Voice& voice) {
  if (backend_ != nullptr && voice.backendVoice != 0) backend_->Stop(voice.backendVoice);
  voice.backendVoice = 0;
}

// Leaves the voice in the list, so the caller must remove it at once; a second Release would put
// the slot in the free list twice and two sounds could share it.
void AudioPlayback::Release(Voice& voice) {
  End(voice);
  freeClips_.push_back(voice.clip);
}

void AudioPlayback::Stop(int voice) {
  auto it = std::find_if(voices_.begin(), voices_.end(), [voice](const Voice& v) { return v.id == voice; });
  if (it == voices_.end()) return;
  Release(*it);
  voices_.erase(it);
}

bool AudioPlayback::IsActive(int voice) const {
  return std::any_of(voices_.begin(), voices_.end(), [voice](const Voice& v) { return v.id == voice; });
}

void AudioPlayback::StopAll() {
  for (Voice& voice : voices_) Release(voice);
  voices_.clear();
}

void AudioPlayback::Update(double realDeltaSeconds) {
  if (std::isfinite(realDeltaSeconds) && realDeltaSeconds > 0) now_ += realDeltaSeconds;
  for (size_t i = 0; i < voices_.size();) {
    Voice& voice = voices_[i];
    if (!voice.started && voice.startAt <= now_) Begin(voice);
    // The end counts from the scheduled start, not from the frame that noticed it. With startAt
    // 1.0, length 0.5 and a clock jumping to 1.6, the sound begins, is logged and ends in this
    // same pass.
    if (voice.started && !voice.loop && now_ >= voice.startAt + ClipOf(voice).length) {
      Release(voice);
      voices_.erase(voices_.begin() + static_cast<std::ptrdiff_t>(i));
      // The erase moved the next voice to index i, so i must not advance.
      continue;
    }
    if (voice.started) {
      float gain = GainOf(voice.group);
      if (gain != voice.gain) {
        voice.gain = gain;
        if (backend_ != nullptr && voice.backendVoice != 0) backend_->SetGain(voice.backendVoice, gain);
      }
    }
    ++i;
  }
}

std::vector<PlaybackEntry> AudioPlayback::Playing() const {
  std::vector<PlaybackEntry> playing;
  for (const Voice& voice : voices_) {
    if (voice.started) {
      playing.push_back({ClipOf(voice).name, voice.group != nullptr ? voice.group->name : "", voice.startAt, voice.loop});
    }
  }
  return playing;
}

}  // namespace engine
