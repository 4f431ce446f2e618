/*
 * Builds the set of device services and gives the program one shared table of plain pointers to
 * them. Install() creates an owning set and fills the table from it; InstallDesktop() then
 * switches the current set to real program launches, a schedule file and the system's locale and
 * reachability. Update() passes the frame time to the ads and the audio, then lets due
 * notifications appear.
 */
#include "platform/device/services.h"

#include <memory>

#include "platform/device/posix_spawn_launcher.h"
#include "platform/device/recording_launcher.h"
#include "platform/runtime/main_queue.h"

namespace engine {
namespace {

// Owns the instances of the installed default sets. A Reset keeps the older
// instances alive (objects may still hold pointers to them) until exit.
struct Owned {
  std::unique_ptr<Settings> settings = std::make_unique<Settings>();
  std::unique_ptr<Input> input = std::make_unique<Input>();
  std::unique_ptr<AudioMixer> mixer = std::make_unique<AudioMixer>(AudioMixer::CreateGameMixer());
  std::unique_ptr<AudioClipLibrary> clips = std::make_unique<AudioClipLibrary>();
  // Takes the mixer's raw pointer, so `mixer` has to be declared above it; members are destroyed
  // in reverse order, and the playback goes first.
  std::unique_ptr<AudioPlayback> playback = std::make_unique<AudioPlayback>(mixer.get());
  std::unique_ptr<SimulatedAdProvider> ads = std::make_unique<SimulatedAdProvider>();
  std::unique_ptr<Notifications> notifications = std::make_unique<Notifications>();
  std::unique_ptr<HttpClient> http = std::make_unique<HttpClient>();
  std::unique_ptr<Links> links = std::make_unique<Links>();
  std::unique_ptr<Device> device = std::make_unique<Device>();
  std::unique_ptr<RecordingLauncher> launcher = std::make_unique<RecordingLauncher>();
  std::unique_ptr<PosixSpawnLauncher> spawner;
};

std::vector<std::unique_ptr<Owned>>& AllOwned() {
  // The queue is made first so that it outlives the services at exit: an HTTP
  // worker that finishes during shutdown still posts into it.
  MainQueue::Get();
  static std::vector<std::unique_ptr<Owned>> owned;
  return owned;
}

Services Install() {
  AllOwned().push_back(std::make_unique<Owned>());
  Owned& o = *AllOwned().back();
  Services s;
  s.settings = o.settings.get();
  s.input = o.input.get();
  s.mixer = o.mixer.get();
  s.clips = o.clips.get();
  s.playback = o.playback.get();
  s.ads = o.ads.get();
  // Same object as `ads`, under its concrete type, which ApplySettings() and Update() need.
  s.simulatedAds = o.ads.get();
  s.notifications = o.notifications.get();
  s.http = o.http.get();
  s.links = o.links.get();
  s.device = o.device.get();
  s.launcher = o.launcher.get();
  return s;
}

}  // namespace

Services& Services::Get() {
  // The first call runs Install(), so no constructor in Owned may call Services::Get():
  // re-entering the initialisation of a local static is undefined.
  static Services current = Install();
  return current;
}

// Assigns into the same table, so references from Get() stay valid and see the new pointers. The
// launcher is the recording one again.
void Services::Reset() { Get() = Install(); }

void Services::InstallDesktop() {
  Services& s = Get();
  // Get() must come first: it makes sure a set exists, and the last one in the list is the one the
  // table points to.
  Owned& o = *AllOwned().back();
  if (!o.spawner) o.spawner = std::make_unique<PosixSpawnLauncher>();
  s.launcher = o.spawner.get();
  // The path comes from the settings of the current set, so a later Reset() needs this call again
  // to get a schedule file.
  s.notifications->UseScheduleFile(s.settings->SaveFolder() + "/notifications.txt");
  s.device->UseSystemLocale();
  s.device->UseSystemReachability();
  s.desktop = true;
}

void Services::ApplySettings() {
  if (simulatedAds != nullptr && settings != nullptr) simulatedAds->ApplySettings(*settings);
}

void Services::Update(double realDeltaSeconds) {
  if (simulatedAds != nullptr) simulatedAds->Update(realDeltaSeconds);
  if (playback != nullptr) playback->Update(realDeltaSeconds);
  if (notifications != nullptr) notifications->Update();
}

}  // namespace engine
