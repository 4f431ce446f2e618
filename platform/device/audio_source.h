#pragma once
// A sound emitter: a clip, a loop flag and an output mixer group, played on
// the current AudioPlayback (Services) or on the one given. Destroying the
// source stops its sound.
#include "platform/device/audio_clip_library.h"
#include "platform/device/audio_mixer.h"
#include "platform/device/audio_playback.h"

namespace engine {

class AudioSource {
 public:
  explicit AudioSource(AudioPlayback* playback = nullptr);
  ~AudioSource();
  AudioSource(const AudioSource&) = delete;
  AudioSource& operator=(const AudioSource&) = delete;

  // The clip is copied when a sound starts; changing it later does not
  // change a sound under way.
  const AudioClip* clip = nullptr;
  bool loop = false;
  const AudioMixerGroup* outputAudioMixerGroup = nullptr;  // null: the mixer's default

  // Starts the clip from the beginning, replacing this source's sound. No clip:
  // nothing plays.
  void Play();
  // The same after `seconds` of real time.
  void PlayDelayed(double seconds);
  void Stop();
  // True from Play/PlayDelayed until Stop or, for a one-shot, the clip's end.
  bool IsPlaying() const;

 private:
  AudioPlayback& Playback() const;
  AudioPlayback* playback_;
  int voice_ = 0;
};

}  // namespace engine
