#pragma once
// The device services the game calls, reachable from anywhere through one
// process-wide set:
//
//   engine::Services::Get().device->SystemLanguage();
//   engine::Services::Get().mixer->SetFloat("SFXVolumePara", -80);
//
// The set starts headless: default settings, the game's mixer, the simulated
// ad provider, notifications and links that only record (RecordingLauncher),
// reachability true. Every member is a plain pointer that may be pointed at
// another instance; tests that do so use Services::Scoped, which puts the
// previous set back when it ends, or call Reset() for fresh headless defaults.
// Pointers are never null in the installed sets. The playback reads the
// mixer it was given: a test that swaps `mixer` also calls
// playback->SetMixer().
//
// The engine's frame loop, per frame:
//   input->BeginFrame(); <feed the window's events>; MainQueue::Get().Drain();
//   ...game update...; Services::Get().Update(realDeltaSeconds);
// and at quit, after the game's quit handlers: Services::Get().Update(0).
#include "platform/device/ad_service.h"
#include "platform/device/audio_clip_library.h"
#include "platform/device/audio_mixer.h"
#include "platform/device/audio_playback.h"
#include "platform/device/device.h"
#include "platform/device/http.h"
#include "platform/device/input.h"
#include "platform/device/links.h"
#include "platform/device/notifications.h"
#include "platform/device/process_launcher.h"
#include "platform/device/settings.h"
#include "platform/device/simulated_ad_provider.h"

namespace engine {

struct Services {
  Settings* settings = nullptr;
  Input* input = nullptr;
  AudioMixer* mixer = nullptr;
  AudioClipLibrary* clips = nullptr;
  AudioPlayback* playback = nullptr;
  AdService* ads = nullptr;
  SimulatedAdProvider* simulatedAds = nullptr;  // the provider behind `ads` when it is the simulated one
  Notifications* notifications = nullptr;
  HttpClient* http = nullptr;
  Links* links = nullptr;
  Device* device = nullptr;
  ProcessLauncher* launcher = nullptr;
  // False in the headless set (tests, scripted runs), true once InstallDesktop
  // ran: features that reach outside the machine (the version check) only
  // run on the desktop.
  bool desktop = false;
  // The desktop found no sound device: everything plays silent, and the
  // game's sound switches say so rather than show a sound that is not heard.
  bool noSoundDevice = false;

  // The current set.
  static Services& Get();
  // Replaces the current set with fresh headless instances.
  static void Reset();
  // Desktop wiring over the current instances: programs really start,
  // notifications keep their schedule file in the save folder, and the
  // system language and network state come from the machine. Uses *settings.
  static void InstallDesktop();

  // Hands the settings to the services that read them (the simulated ad
  // provider's fill and video length). Programs call it once the settings
  // file and flags are applied, headless or not.
  void ApplySettings();

  // Advances the time-driven services by one frame: the simulated ad on
  // screen, the playback clock, due notifications.
  void Update(double realDeltaSeconds);

  // Saves the current set and restores it when it goes out of scope.
  class Scoped;
};

class Services::Scoped {
 public:
  Scoped() : saved_(Get()) {}
  ~Scoped() { Get() = saved_; }
  Scoped(const Scoped&) = delete;
  Scoped& operator=(const Scoped&) = delete;

 private:
  Services saved_;
};

}  // namespace engine
