/*
 * Covers the set of device services the engine reaches through Services::Get, and the launcher
 * that starts real programs. The service tests open a Scoped first, which puts the earlier set
 * back on leaving, and may then Reset to defaults or swap single pointers. Services::Update
 * advances ads, audio and notifications together, but ad callbacks wait in the main queue until it
 * is drained. The launcher tests start real processes and look at what the child received.
 */
#include "platform/device/services.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include "platform/device/audio_source.h"
#include "platform/device/posix_spawn_launcher.h"
#include "platform/device/recording_launcher.h"
#include "platform/runtime/log.h"
#include "platform/runtime/main_queue.h"

namespace engine {
namespace {

TEST(ServicesTest, DefaultSetIsHeadlessAndComplete) {
  Services::Scoped scoped;
  // Reset comes after Scoped, so the fresh defaults are dropped at the end and the earlier set
  // returns.
  Services::Reset();
  Services& s = Services::Get();
  for (const void* p : {static_cast<const void*>(s.settings), static_cast<const void*>(s.input),
                        static_cast<const void*>(s.mixer), static_cast<const void*>(s.clips),
                        static_cast<const void*>(s.playback), static_cast<const void*>(s.ads),
                        static_cast<const void*>(s.notifications), static_cast<const void*>(s.http),
                        static_cast<const void*>(s.links), static_cast<const void*>(s.device),
                        static_cast<const void*>(s.launcher)}) {
    EXPECT_NE(p, nullptr);
  }
  // Both pointers name one object: game code uses the interface, while tests reach the
  // simulation's own controls through the other.
  EXPECT_EQ(s.ads, s.simulatedAds);
  float value = 1;
  EXPECT_TRUE(s.mixer->GetFloat("BGMVolumePara", value));
  ASSERT_NE(dynamic_cast<RecordingLauncher*>(s.launcher), nullptr);  // nothing is really started
  s.links->OpenUrl("https://vestiquorel.example/");
  EXPECT_EQ(static_cast<RecordingLauncher*>(s.launcher)->calls.size(), 1u);
}

TEST(ServicesTest, ScopedPutsThePreviousSetBack) {
  Device* before = Services::Get().device;
  // Declared outside the inner block so that it outlives the time the service set points to it.
  Device mine;
  {
    Services::Scoped scoped;
    Services::Get().device = &mine;
    EXPECT_EQ(Services::Get().device, &mine);
  }
  EXPECT_EQ(Services::Get().device, before);
}

TEST(ServicesTest, UpdateDrivesAdsAudioAndNotifications) {
  Services::Scoped scoped;
  Services::Reset();
  // The queue is shared by the whole process, so work left by another test would otherwise run in
  // the drains below.
  MainQueue::Get().Clear();
  Services& s = Services::Get();
  auto* recorder = static_cast<RecordingLauncher*>(s.launcher);

  s.simulatedAds->SetVideoSeconds(1);
  s.ads->Initialize(nullptr);
  AdId ad = 0;
  s.ads->Load(AdFormat::Rewarded, "u", [&](AdId id, const std::string&) { ad = id; });
  // Load answers through the queue, so ad stays 0 until this drain and Show must come after it.
  MainQueue::Get().Drain();
  bool rewarded = false;
  s.ads->Show(ad, {[&](const AdReward&) { rewarded = true; }, nullptr, nullptr});

  AudioSource source;  // on the current playback
  source.clip = s.clips->Add("click", 0.5);
  source.Play();
  s.notifications->Schedule(0, "t", "x", {1, 0, 0, 1}, "");

  // One second is enough for all three: the 1 s video ends, the 0.5 s clip runs out, and the
  // notification with no delay is due.
  s.Update(1.0);
  MainQueue::Get().Drain();
  EXPECT_TRUE(rewarded);
  EXPECT_FALSE(source.IsPlaying());
  ASSERT_EQ(recorder->calls.size(), 1u);
  EXPECT_EQ(recorder->calls[0].program, "notify-send");
}

TEST(PosixSpawnLauncherTest, StartsAProgramWithoutAShellAndReportsAMissingOne) {
  PosixSpawnLauncher launcher;
  // A shell would treat the semicolon as the start of a second command. Here it is part of one
  // ordinary argument, which the program true ignores.
  EXPECT_TRUE(launcher.Launch("true", {"; echo not run by a shell"}));
  log::Capture capture;
  EXPECT_FALSE(launcher.Launch("no-such-program-here", {}));
  EXPECT_TRUE(capture.Contains("cannot start 'no-such-program-here'"));
}

// Descriptors the game holds open without close-on-exec (a socket of a
// fetch in flight, say) do not reach a started program: it sees 0, 1, 2 only.
TEST(PosixSpawnLauncherTest, ChildGetsOnlyTheStandardDescriptors) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);  // inherited by default
  // A copy at a high number catches a launcher that closes only the first few descriptors.
  const int high = dup2(fds[0], 200);
  ASSERT_EQ(high, 200);
  char folder[] = "/tmp/launcher_test_XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  const std::string out = std::string(folder) + "/fds";
  // The shell lists its own open descriptors, then renames the list into place.
  const std::string script = "cd /proc/$$/fd && ls > '" + out + ".part' && mv '" + out + ".part' '" + out + "'";
  PosixSpawnLauncher launcher;
  ASSERT_TRUE(launcher.Launch("sh", {"-c", script}));
  std::string listed;
  // The script runs in its own process, so the test polls for up to 5 s (500 waits of 10 ms).
  // Because the list is renamed into place, a file that can be opened is already complete.
  for (int i = 0; i < 500 && listed.empty(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(out);
    // Reading up to a zero byte takes the whole file, line breaks included, in one call.
    std::getline(in, listed, '\0');
  }
  // Closing does not change the numbers held in fds, so they can still be compared with the
  // child's list below.
  close(fds[0]);
  close(fds[1]);
  close(high);
  std::filesystem::remove_all(folder);
  std::istringstream words(listed);
  std::set<int> open;
  for (int fd; words >> fd;) open.insert(fd);
  // ls's own handle on the folder may show as one more, above 2; the pipe's and 200 may not.
  EXPECT_TRUE(open.count(0) && open.count(1) && open.count(2)) << listed;
  EXPECT_FALSE(open.count(fds[0]) || open.count(fds[1]) || open.count(200)) << listed;
}

}  // namespace
}  // namespace engine
