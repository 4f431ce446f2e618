/*
 * Plays one clip at a time by holding the id of its latest voice in the playback, which handles
 * timing and gain.
 */
#include "platform/device/audio_source.h"

#include "platform/device/services.h"
#include "platform/runtime/log.h"

namespace engine {

AudioSource::AudioSource(AudioPlayback* playback)
    : playback_(playback != nullptr ? playback : Services::Get().playback) {}

AudioSource::~AudioSource() { Stop(); }

AudioPlayback& AudioSource::Playback() const { return *playback_; }

void AudioSource::Play() { PlayDelayed(0); }

void AudioSource::PlayDelayed(double seconds) {
  // Stopping comes before the clip check, so Play without a clip still silences the previous
  // sound.
  Stop();
  if (clip == nullptr) {
    log::Warning("audio: Play on a source without a clip");
    return;
  }
  voice_ = Playback().Start(*clip, outputAudioMixerGroup, loop, seconds);
}

void AudioSource::Stop() {
  if (voice_ != 0) Playback().Stop(voice_);
  voice_ = 0;
}

// Voice ids are not reused, so the id of an ended one-shot simply reads as inactive.
bool AudioSource::IsPlaying() const { return voice_ != 0 && Playback().IsActive(voice_); }

}  // namespace engine
