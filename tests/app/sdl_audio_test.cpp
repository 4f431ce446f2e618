// The window's sound backend on SDL's dummy audio driver: a voice stays one
// sound even after its channel has gone to another.
#include "app/sdl_audio.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <thread>

namespace {

// A mono 16-bit PCM file of `samples` samples of silence at 44.1 kHz.
void WriteWav(const std::string& path, uint32_t samples) {
  // WAV numbers are little-endian; writing byte by byte, lowest first, gives the same file on any
  // machine.
  auto le32 = [](std::ofstream& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xff));
  };
  auto le16 = [](std::ofstream& out, uint16_t v) {
    out.put(static_cast<char>(v & 0xff));
    out.put(static_cast<char>(v >> 8));
  };
  std::ofstream out(path, std::ios::binary);
  out.write("RIFF", 4);
  // The size leaves out the first 8 bytes: 36 bytes of header remain, plus 2 per sample, so 441
  // samples give 918.
  le32(out, 36 + samples * 2);
  out.write("WAVEfmt ", 8);
  le32(out, 16);
  le16(out, 1);
  le16(out, 1);
  le32(out, 44100);
  // Bytes per second, then bytes per sample frame, then bits per sample.
  le32(out, 44100 * 2);
  le16(out, 2);
  le16(out, 16);
  out.write("data", 4);
  le32(out, samples * 2);
  for (uint32_t i = 0; i < samples; ++i) le16(out, 0);
}

TEST(SdlAudioTest, LateStopOfAnEndedSoundLeavesTheChannelsNewSound) {
  // SDL picks its driver during initialisation, so the variable must be set before it.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
  char pattern[] = "/tmp/vq-sdlaudio-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::string dir = pattern;
  const std::string path = dir + "/blip.wav";
  WriteWav(path, 441);  // 10 ms
  {
    // The inner block destroys the backend before the audio subsystem is shut down.
    app::SdlAudio audio;
    if (!audio.ready()) GTEST_SKIP() << "no audio device, not even the dummy one";
    engine::AudioClip clip{"blip", 0.01, path};
    const int first = audio.Start(clip, false, 1);
    const int channel = audio.ChannelOf(first);
    ASSERT_GE(channel, 0);
    // Waits for the sound to end by itself, with a limit so that a stuck one fails the test
    // instead of hanging it.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (Mix_Playing(channel) && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_EQ(Mix_Playing(channel), 0) << "the short sound never ended";

    // Looped, so it cannot run out on its own before the checks below.
    const int second = audio.Start(clip, true, 1);  // the freed channel is taken again
    ASSERT_EQ(audio.ChannelOf(second), channel);
    EXPECT_NE(second, first);
    EXPECT_EQ(audio.ChannelOf(first), -1);
    // The old voice no longer has a channel, so neither call may mute or halt the new sound.
    audio.SetGain(first, 0);
    audio.Stop(first);
    EXPECT_EQ(Mix_Playing(channel), 1);
    // A volume of -1 only asks for the current value.
    EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME);

    audio.Stop(second);
    EXPECT_EQ(Mix_Playing(channel), 0);
  }
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  std::filesystem::remove_all(dir);
}

}  // namespace
