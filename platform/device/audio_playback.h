#pragma once
// Every sound the game plays, on one real-time clock. Sources (AudioSource)
// start and stop voices here; Update(realDeltaSeconds), called by the engine
// every frame, advances the clock, starts delayed sounds, ends one-shots after
// their clip's length and keeps each voice's gain in step with the mixer.
//
// Headless, nothing is heard: tests read Log() (the sounds that started, the
// last kLogLimit of them) and Playing() (what sounds now). With a backend
// set, the same calls reach it. A sound's copy of its clip lives in a slot
// kept for the next sound, so a steady game starts sounds without
// allocating.
#include <string>
#include <vector>

#include "platform/device/audio_backend.h"
#include "platform/device/audio_clip_library.h"
#include "platform/device/audio_mixer.h"

namespace engine {

struct PlaybackEntry {
  std::string clip;
  std::string group;  // the mixer group it plays through ("" without a mixer)
  double time = 0;    // playback clock when it started
  bool loop = false;
};

class AudioPlayback {
 public:
  explicit AudioPlayback(const AudioMixer* mixer = nullptr);
  ~AudioPlayback();
  AudioPlayback(const AudioPlayback&) = delete;
  AudioPlayback& operator=(const AudioPlayback&) = delete;

  void SetMixer(const AudioMixer* mixer) { mixer_ = mixer; }
  // Null: recorded only. The backend must outlive its use here.
  void SetBackend(AudioBackend* backend);

  void Update(double realDeltaSeconds);
  double Now() const { return now_; }

  // Oldest first; past kLogLimit entries the older half is dropped.
  static constexpr size_t kLogLimit = 4096;
  // Voices, and room in each kept clip copy's name and file path, made
  // before the first sound: a fight's sounds at once stay under it, so
  // starting one does not grow a list or a string.
  static constexpr size_t kVoiceRoom = 256;
  static constexpr size_t kClipNameRoom = 32;
  static constexpr size_t kClipPathRoom = 256;
  const std::vector<PlaybackEntry>& Log() const { return log_; }
  void ClearLog() { log_.clear(); }
  // The sounds playing now (started and not ended), oldest first.
  std::vector<PlaybackEntry> Playing() const;
  // The gain a sound of `group` has now (mixer groups; 1 without a mixer).
  float GainOf(const AudioMixerGroup* group) const;

  // Used by AudioSource. Start returns a voice id above 0; a delay of 0 or
  // less starts it now. Stop of an ended or unknown voice does nothing.
  int Start(const AudioClip& clip, const AudioMixerGroup* group, bool loop, double delaySeconds);
  void Stop(int voice);
  // Scheduled or sounding.
  bool IsActive(int voice) const;

  // Stops everything (scene change, shutdown).
  void StopAll();

 private:
  struct Voice {
    int id = 0;
    size_t clip = 0;  // its copy in clips_
    const AudioMixerGroup* group = nullptr;
    bool loop = false;
    double startAt = 0;
    bool started = false;
    int backendVoice = 0;
    float gain = -1;
  };
  void Begin(Voice& voice);
  void End(Voice& voice);
  // Ends the voice's sound and frees its clip slot (the voice leaves voices_).
  void Release(Voice& voice);
  const AudioClip& ClipOf(const Voice& voice) const { return clips_[voice.clip]; }
  const AudioMixerGroup* Route(const AudioMixerGroup* group) const;

  const AudioMixer* mixer_ = nullptr;
  AudioBackend* backend_ = nullptr;
  std::vector<Voice> voices_;
  std::vector<AudioClip> clips_;     // the copies, one per voice, kept when it ends
  std::vector<size_t> freeClips_;  // slots of clips_ not in use
  std::vector<PlaybackEntry> log_;
  double now_ = 0;
  int nextId_ = 1;
};

}  // namespace engine
