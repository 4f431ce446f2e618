/*
 * Loads a clip's chunk on its first start and keeps it until shutdown, while each started sound
 * gets a fresh voice number. Start and Stop change owner_ and channelOf_ together, so a voice
 * whose channel went to a later sound resolves to -1 and calls on it do nothing.
 */
#include "app/sdl_audio.h"

#include <algorithm>

#include "platform/runtime/log.h"

namespace app {
namespace {
int Volume(float gain) { return static_cast<int>(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME); }
}  // namespace

SdlAudio::SdlAudio() {
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    engine::log::Warning(std::string("no sound: ") + Mix_GetError());
    return;
  }
  // The table is sized by the count SDL_mixer returns. A 0 marks a channel without a voice, which
  // is why voice numbers start at 1.
  owner_.assign(static_cast<size_t>(Mix_AllocateChannels(32)), 0);
  ready_ = true;
}

SdlAudio::~SdlAudio() {
  if (!ready_) return;
  Mix_HaltChannel(-1);
  for (auto& [path, chunk] : chunks_) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
}

int SdlAudio::Start(const engine::AudioClip& clip, bool loop, float gain) {
  if (!ready_ || clip.path.empty()) return 0;
  Mix_Chunk*& chunk = chunks_[clip.path];
  if (!chunk) chunk = Mix_LoadWAV(clip.path.c_str());
  if (!chunk) return 0;
  int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (channel < 0 || static_cast<size_t>(channel) >= owner_.size()) return 0;
  Mix_Volume(channel, Volume(gain));
  const int voice = nextVoice_++;
  // A sound that ended on its own never went through Stop, so its voice is still on record and
  // must be dropped before the channel changes hands.
  if (owner_[static_cast<size_t>(channel)] != 0) channelOf_.erase(owner_[static_cast<size_t>(channel)]);
  owner_[static_cast<size_t>(channel)] = voice;
  channelOf_[voice] = channel;
  return voice;
}

int SdlAudio::ChannelOf(int voice) const {
  auto it = channelOf_.find(voice);
  return it != channelOf_.end() ? it->second : -1;
}

void SdlAudio::SetGain(int voice, float gain) {
  const int channel = ChannelOf(voice);
  if (ready_ && channel >= 0) Mix_Volume(channel, Volume(gain));
}

void SdlAudio::Stop(int voice) {
  const int channel = ChannelOf(voice);
  if (!ready_ || channel < 0) return;
  Mix_HaltChannel(channel);
  owner_[static_cast<size_t>(channel)] = 0;
  channelOf_.erase(voice);
}

}  // namespace app
