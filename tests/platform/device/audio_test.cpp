/*
 * Checks sound from the mixer's settings down to the backend's voices, without a sound device. An
 * AudioSource plays its clip through AudioPlayback, which takes gains from the mixer, logs the
 * starts and drives a backend if one is set. Time in the playback tests moves only through Update,
 * in seconds, so they need no sleeping. The library tests write small WAV and Ogg files and read
 * their lengths back.
 */
#include "platform/device/audio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>

#include "platform/runtime/log.h"

namespace engine {
namespace {

TEST(AudioMixerTest, GameMixerExposesTheVolumesAndGroups) {
  AudioMixer mixer = AudioMixer::CreateGameMixer();
  // Starts at 99 so that the 0 expected below can only come from GetFloat writing it.
  float value = 99;
  ASSERT_TRUE(mixer.GetFloat("SFXVolumePara", value));
  EXPECT_FLOAT_EQ(value, 0);
  ASSERT_TRUE(mixer.SetFloat("BGMVolumePara", 0.5f));
  ASSERT_TRUE(mixer.GetFloat("BGMVolumePara", value));
  EXPECT_FLOAT_EQ(value, 0.5f);

  std::vector<const AudioMixerGroup*> bgm = mixer.FindMatchingGroups("BGMVolume");
  ASSERT_EQ(bgm.size(), 1u);
  EXPECT_EQ(bgm[0]->name, "BGMVolume");
  EXPECT_EQ(bgm[0]->path, "Master/BGMVolume");
  EXPECT_EQ(mixer.DefaultGroup()->name, "SFXVolume");
  EXPECT_TRUE(mixer.FindMatchingGroups("Nothing").empty());
}

TEST(AudioMixerTest, SetFloatClampsAndRefusesBadInput) {
  AudioMixer mixer = AudioMixer::CreateGameMixer();
  log::Capture capture;
  float value = 0;
  // A slider at 0 gives 20 x log10(0) = -inf: silent, not a broken mixer.
  EXPECT_TRUE(mixer.SetFloat("SFXVolumePara", 20.0f * std::log10(0.0f)));
  mixer.GetFloat("SFXVolumePara", value);
  EXPECT_FLOAT_EQ(value, -80);
  // At the -80 floor the gain is exactly 0. The plain formula 10^(-80/20) would leave 0.0001,
  // which this comparison rejects.
  EXPECT_FLOAT_EQ(mixer.GroupGain(mixer.DefaultGroup()), 0);
  EXPECT_TRUE(mixer.SetFloat("SFXVolumePara", 500));
  mixer.GetFloat("SFXVolumePara", value);
  EXPECT_FLOAT_EQ(value, 20);

  // NaN has no place in a range, so it is refused instead of clamped, and the 20 stored before
  // must survive.
  EXPECT_FALSE(mixer.SetFloat("SFXVolumePara", std::nanf("")));
  mixer.GetFloat("SFXVolumePara", value);
  EXPECT_FLOAT_EQ(value, 20);
  EXPECT_FALSE(mixer.SetFloat("NoSuchPara", 0));
  EXPECT_FALSE(mixer.GetFloat("NoSuchPara", value));
  // Counts every warning since the capture began. Three calls were refused but only two warnings
  // are expected, so one warning per refusal would fail here.
  EXPECT_EQ(capture.Count(LogLevel::Warning), 2);
}

TEST(AudioMixerTest, GainFollowsTheVolumeChain) {
  AudioMixer mixer = AudioMixer::CreateGameMixer();
  mixer.ExposeParameter("MasterPara");
  const AudioMixerGroup* bgm = mixer.FindMatchingGroups("BGMVolume")[0];
  mixer.SetFloat("BGMVolumePara", 20.0f * std::log10(0.5f));  // a slider at 0.5: about -6.02 dB
  // The parent Master adds 0 dB here, so the group's total is its own volume alone.
  EXPECT_NEAR(mixer.GroupVolumeDb(bgm), -6.0206f, 1e-3);
  EXPECT_NEAR(mixer.GroupGain(bgm), 0.5f, 1e-5);
  const AudioMixerGroup* sub = mixer.AddGroup("Boss", bgm, "BossPara");
  mixer.SetFloat("BossPara", -6.0206f);
  // Decibels add along the chain: -6.02 for Boss and -6.02 for its parent make -12.04, and
  // 10^(-12.04/20) is about 0.25, the same as 0.5 x 0.5.
  EXPECT_NEAR(mixer.GroupGain(sub), 0.25f, 1e-4);
}

// Shared set-up for the playback tests. mixer_ is declared before playback_ because playback_ is
// built with its address and must be destroyed first. Neither clip has a path, which matters to
// the backend test: such a clip gets no voice there.
class PlaybackTest : public ::testing::Test {
 protected:
  PlaybackTest() : mixer_(AudioMixer::CreateGameMixer()), playback_(&mixer_) {
    shot_ = clips_.Add("shoot1", 0.5);
    music_ = clips_.Add("bgm0", 60);
  }
  AudioMixer mixer_;
  AudioClipLibrary clips_;
  AudioPlayback playback_;
  const AudioClip* shot_;
  const AudioClip* music_;
};

TEST_F(PlaybackTest, OneShotPlaysForItsLengthAndIsLogged) {
  AudioSource source(&playback_);
  source.clip = shot_;
  source.Play();
  EXPECT_TRUE(source.IsPlaying());
  playback_.Update(0.4);
  EXPECT_TRUE(source.IsPlaying());
  // The total is now 0.6 s, past the clip's 0.5 s, so the sound ends by itself without Stop.
  playback_.Update(0.2);
  EXPECT_FALSE(source.IsPlaying());
  ASSERT_EQ(playback_.Log().size(), 1u);
  EXPECT_EQ(playback_.Log()[0].clip, "shoot1");
  EXPECT_EQ(playback_.Log()[0].group, "SFXVolume");  // no group set: the effects group
  // The log holds the time a sound started, not when it ended, and its entry stays after the sound
  // is over.
  EXPECT_DOUBLE_EQ(playback_.Log()[0].time, 0);
  EXPECT_FALSE(playback_.Log()[0].loop);
  EXPECT_TRUE(playback_.Playing().empty());
}

TEST_F(PlaybackTest, DelayedLoopStartsLaterAndRunsUntilStopped) {
  AudioSource music(&playback_);
  music.outputAudioMixerGroup = mixer_.FindMatchingGroups("BGMVolume")[0];
  music.clip = music_;
  music.loop = true;
  music.PlayDelayed(2);
  EXPECT_TRUE(music.IsPlaying());  // scheduled counts as playing
  playback_.Update(1.9);
  EXPECT_TRUE(playback_.Log().empty());
  playback_.Update(0.2);
  ASSERT_EQ(playback_.Log().size(), 1u);
  EXPECT_EQ(playback_.Log()[0].group, "BGMVolume");
  // The update that starts the sound ends at 2.1 s, but the log must give the scheduled 2 s, not
  // the time of the update that noticed it.
  EXPECT_DOUBLE_EQ(playback_.Log()[0].time, 2);
  EXPECT_TRUE(playback_.Log()[0].loop);
  // Ten times the 60 s clip, so only looping can keep it playing.
  playback_.Update(600);
  EXPECT_TRUE(music.IsPlaying());
  music.Stop();
  EXPECT_FALSE(music.IsPlaying());
  EXPECT_TRUE(playback_.Playing().empty());
}

TEST_F(PlaybackTest, EffectsOverlapAndReplayRestarts) {
  AudioSource a(&playback_), b(&playback_);
  a.clip = b.clip = shot_;
  a.Play();
  b.Play();
  EXPECT_EQ(playback_.Playing().size(), 2u);
  playback_.Update(0.3);
  a.Play();  // restart: replaces a's sound
  EXPECT_EQ(playback_.Playing().size(), 2u);
  playback_.Update(0.3);
  // At 0.6 s b has outlived its 0.5 s, while a, restarted at 0.3 s, has played only 0.3 s. The
  // restart is a log entry of its own, hence three entries for two sources.
  EXPECT_FALSE(b.IsPlaying());
  EXPECT_TRUE(a.IsPlaying());
  EXPECT_EQ(playback_.Log().size(), 3u);
}

// A long game plays sounds without end: each keeps its own copy of its clip
// while it sounds (the library may replace the clip meanwhile), the copies'
// room is used again, and the log keeps only the latest sounds.
TEST_F(PlaybackTest, ManySoundsKeepTheirClipsAndABoundedLog) {
  // The path is too long for the usual inline buffer of a std::string, so a copy of this clip owns
  // heap memory. The pointer is used again after the second Add, so replacing a clip must keep its
  // address valid.
  const AudioClip* hit = clips_.Add("hit", 0.5, "/a/long/path/to/the/art/package/sounds/hit-on-a-shield.ogg");
  AudioSource source(&playback_);
  source.clip = hit;
  source.Play();
  clips_.Add("hit", 2.0, "/another/path.ogg");  // replaced in place while it sounds
  // 0.6 s is past the old length of 0.5 s but well short of the new 2.0 s, which tells the two
  // apart.
  playback_.Update(0.6);
  EXPECT_FALSE(source.IsPlaying()) << "the sound under way kept the length it started with";
  for (int i = 0; i < 3 * static_cast<int>(AudioPlayback::kLogLimit); ++i) {
    // Odd passes play hit. The last pass is 3 x kLogLimit - 1, odd when kLogLimit is even, so the
    // checks on the final clip depend on an even limit.
    source.clip = i % 2 ? hit : shot_;
    source.Play();
    playback_.Update(0.01);
  }
  EXPECT_LE(playback_.Log().size(), AudioPlayback::kLogLimit);
  // The lower bound lets the log drop old entries in blocks, as long as at least half the limit
  // remains.
  EXPECT_GE(playback_.Log().size(), AudioPlayback::kLogLimit / 2);
  EXPECT_EQ(playback_.Log().back().clip, "hit");
  // One source holds one sound: each Play in the loop replaced the one before.
  ASSERT_EQ(playback_.Playing().size(), 1u);
  EXPECT_EQ(playback_.Playing()[0].clip, "hit");
}

TEST_F(PlaybackTest, SourceWithoutClipOrDestroyedStopsCleanly) {
  {
    AudioSource source(&playback_);
    log::Capture capture;
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(capture.Contains("without a clip"));
    source.clip = music_;
    source.loop = true;
    source.Play();
  }
  // The source left its scope while its loop was still playing. Its destruction must end the
  // sound, or playback would keep an entry for a source that is gone.
  EXPECT_TRUE(playback_.Playing().empty());
}

// Records voices in a map in place of a sound device. Ids start at 1, which leaves 0 free to mean
// that no voice was started. SetGain uses at(), which throws for an unknown id, so a gain sent to
// a stopped voice makes the test fail; Stop on an unknown id does nothing.
class FakeBackend : public AudioBackend {
 public:
  int Start(const AudioClip& clip, bool loop, float gain) override {
    if (clip.path.empty()) return 0;  // no file: silent
    int id = next++;
    voices[id] = {clip.name, loop, gain};
    return id;
  }
  void SetGain(int voice, float gain) override { voices.at(voice).gain = gain; }
  void Stop(int voice) override { voices.erase(voice); }
  struct V {
    std::string clip;
    bool loop;
    float gain;
  };
  std::map<int, V> voices;
  int next = 1;
};

TEST_F(PlaybackTest, BackendFollowsStartsGainsAndStops) {
  FakeBackend backend;
  playback_.SetBackend(&backend);
  const AudioClip* file = clips_.Add("teleport", 1.0, "/data/teleport.wav");
  AudioSource music(&playback_), silent(&playback_);
  music.clip = file;
  music.loop = true;
  music.outputAudioMixerGroup = mixer_.FindMatchingGroups("BGMVolume")[0];
  silent.clip = shot_;  // no file
  music.Play();
  silent.Play();
  ASSERT_EQ(backend.voices.size(), 1u);
  EXPECT_FLOAT_EQ(backend.voices.begin()->second.gain, 1.0f);

  mixer_.SetFloat("BGMVolumePara", -80);  // music switched off
  // The gain is checked after an Update, the step by which a changed mixer volume must have
  // reached a voice already playing.
  playback_.Update(0.01);
  EXPECT_FLOAT_EQ(backend.voices.begin()->second.gain, 0.0f);
  EXPECT_TRUE(silent.IsPlaying());  // the effect is still there for the game
  EXPECT_FLOAT_EQ(playback_.GainOf(nullptr), 1.0f);  // effects unaffected by the music switch

  music.Stop();
  EXPECT_TRUE(backend.voices.empty());
  // backend is a local that dies before the fixture's playback_, so it is detached first;
  // otherwise playback_ would hold a dangling pointer.
  playback_.SetBackend(nullptr);
}

TEST(AudioClipLibraryTest, FindsByNameAndWarnsOnUnknown) {
  AudioClipLibrary clips;
  clips.Add("get", 1.25);
  clips.Add("get", 2.0);  // replaced in place
  clips.Add("bad", -3);
  // Three Adds under two names leave two clips.
  EXPECT_EQ(clips.Count(), 2);
  EXPECT_DOUBLE_EQ(clips.Find("get")->length, 2.0);
  // A negative length is stored as 0.
  EXPECT_DOUBLE_EQ(clips.Find("bad")->length, 0);
  log::Capture capture;
  EXPECT_EQ(clips.Find("missing"), nullptr);
  EXPECT_TRUE(capture.Contains("no clip named 'missing'"));
}

// Writes a silent 16-bit PCM file. The numbers are copied straight from memory, so the file is
// valid only on a little-endian machine, as WAV requires.
void WriteWav(const std::string& path, uint32_t rate, uint16_t channels, uint32_t frames) {
  std::ofstream out(path, std::ios::binary);
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  uint32_t data = frames * channels * 2;
  out.write("RIFF", 4);
  // The RIFF size leaves out its own 8-byte header: WAVE 4, fmt 8 + 16, LIST 8 + 4, then data 8
  // plus the samples.
  u32(4 + 8 + 16 + 8 + 4 + 8 + data);
  out.write("WAVE", 4);
  out.write("LIST", 4);  // an extra chunk before fmt, to skip
  u32(4);
  out.write("INFO", 4);
  out.write("fmt ", 4);
  u32(16);
  u16(1);
  u16(channels);
  u32(rate);
  u32(rate * channels * 2);
  u16(static_cast<uint16_t>(channels * 2));
  u16(16);
  out.write("data", 4);
  u32(data);
  std::string zeros(data, '\0');
  out.write(zeros.data(), data);
}

void WriteOgg(const std::string& path, uint32_t rate, uint64_t samples) {
  // Two pages: the identification header, and a last page whose granule
  // position is the sample count.
  std::string out;
  auto page = [&](uint64_t granule, const std::string& packet) {
    out += "OggS";
    out.push_back(0);
    out.push_back(0);
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<char>(granule >> (8 * i)));
    out += std::string(12, '\0');  // serial, sequence, checksum
    out.push_back(1);
    // The segment table has a single one-byte entry, so a packet must stay under 255 bytes; those
    // used here have 30 and 40.
    out.push_back(static_cast<char>(packet.size()));
    out += packet;
  };
  std::string id("\x01vorbis", 7);
  id += std::string(4, '\0');
  id.push_back(2);
  for (int i = 0; i < 4; ++i) id.push_back(static_cast<char>(rate >> (8 * i)));
  // Pads to the 30 bytes of a Vorbis identification header. The rate sits at bytes 12 to 15, after
  // the 7-byte mark, the version and the channel count.
  id += std::string(30 - id.size(), '\0');
  page(0, id);
  page(samples, std::string(40, 'x'));
  std::ofstream(path, std::ios::binary) << out;
}

TEST(AudioClipLibraryTest, LoadFolderReadsLengthsAndSkipsBrokenFiles) {
  std::string dir = std::string(TEST_BINARY_DIR) + "/clips";
  // Files left by an earlier run would change the count expected below.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  WriteWav(dir + "/click.wav", 22050, 2, 11025);  // 0.5 s
  WriteOgg(dir + "/bgm1.ogg", 44100, 44100 * 3);   // 3 s
  std::ofstream(dir + "/broken.wav") << "not a wave file";
  std::ofstream(dir + "/notes.txt") << "ignored";

  AudioClipLibrary clips;
  log::Capture capture;
  // Of the four files only two become clips, named after the file without its extension. Lengths
  // are frames over rate: 11025 / 22050 = 0.5 and 132300 / 44100 = 3.
  EXPECT_EQ(clips.LoadFolder(dir), 2);
  EXPECT_TRUE(capture.Contains("broken.wav"));
  ASSERT_NE(clips.Find("click"), nullptr);
  EXPECT_DOUBLE_EQ(clips.Find("click")->length, 0.5);
  EXPECT_EQ(clips.Find("click")->path, dir + "/click.wav");
  ASSERT_NE(clips.Find("bgm1"), nullptr);
  EXPECT_DOUBLE_EQ(clips.Find("bgm1")->length, 3.0);
  EXPECT_EQ(clips.LoadFolder(dir + "/absent"), 0);
}

}  // namespace
}  // namespace engine
