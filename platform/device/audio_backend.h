#pragma once
// What the desktop window implements to make sound (with SDL_mixer). The
// playback log drives it: it starts a voice when a sound starts, changes the
// voice's gain when the mixer changes, and stops it when the sound ends or its
// source stops. Every call comes from the frame thread.
#include "platform/device/audio_clip_library.h"

namespace engine {

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // Starts `clip` (its `path`) at linear `gain`; returns a voice id above 0,
  // or 0 when it cannot play it (no file, no free channel): the sound then
  // stays silent but still counts as playing for the game.
  virtual int Start(const AudioClip& clip, bool loop, float gain) = 0;
  virtual void SetGain(int voice, float gain) = 0;
  virtual void Stop(int voice) = 0;
};

}  // namespace engine
