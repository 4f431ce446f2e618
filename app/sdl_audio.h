#pragma once
// Plays the game's sound with SDL_mixer: each started sound is a chunk on a
// channel, its gain follows the mixer. Clips without a file stay silent.
#include <SDL_mixer.h>

#include <map>
#include <string>

#include "platform/device/audio_backend.h"

namespace app {

class SdlAudio : public engine::AudioBackend {
 public:
  SdlAudio();
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;
  bool ready() const { return ready_; }

  int Start(const engine::AudioClip& clip, bool loop, float gain) override;
  void SetGain(int voice, float gain) override;
  void Stop(int voice) override;

 private:
  bool ready_ = false;
  std::map<std::string, Mix_Chunk*> chunks_;
};

}  // namespace app
