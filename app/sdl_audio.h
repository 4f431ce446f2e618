#pragma once
// Plays the game's sound with SDL_mixer: each started sound is a chunk on a
// channel, its gain follows the mixer. Clips without a file stay silent.
//
// A voice id names one sound, not its channel: a channel freed by a sound
// that ended on its own is soon taken by another one, and a late Stop or
// SetGain of the old voice must leave the new sound alone.
#include <SDL_mixer.h>

#include <map>
#include <string>
#include <vector>

#include "platform/device/audio_backend.h"

namespace app {

class SdlAudio : public engine::AudioBackend {
 public:
  SdlAudio();
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;
  bool ready() const { return ready_; }
  // The channel a voice plays on while it is still that channel's sound, else -1.
  int ChannelOf(int voice) const;

  int Start(const engine::AudioClip& clip, bool loop, float gain) override;
  void SetGain(int voice, float gain) override;
  void Stop(int voice) override;

 private:
  bool ready_ = false;
  std::map<std::string, Mix_Chunk*> chunks_;
  std::vector<int> owner_;  // per channel: the voice started on it last
  std::map<int, int> channelOf_;  // voice -> channel
  int nextVoice_ = 1;
};

}  // namespace app
