#pragma once
// Facts about the device and requests to it: the system language, network
// reachability, the app's version, the quit request and the screen-sleep flag.
// Headless everything is set by hand; UseSystemLocale() and
// UseSystemReachability() switch to what the desktop reports.
#include <string>
#include <string_view>

namespace engine {

class Device {
 public:
  static constexpr const char* kDefaultAppVersion = "1.0.0";

  // The language's English name as the game compares it: "Korean",
  // "English", "French", ...; "Unknown" when it is not recognised.
  const std::string& SystemLanguage() const { return language_; }
  void SetSystemLanguage(std::string_view name) { language_ = std::string(name); }
  // From the locale environment (LC_ALL, then LC_MESSAGES, then LANG).
  void UseSystemLocale();
  // "ko_KR.UTF-8" -> "Korean", "en" -> "English", "C" -> "Unknown".
  static std::string LanguageFromLocale(std::string_view locale);

  // Whether the device has any network now. Headless: the value set (default
  // true). With UseSystemReachability: some interface other than loopback in
  // `netDir` (normally /sys/class/net) reports operstate "up" or "unknown".
  bool IsNetworkReachable() const;
  void SetNetworkReachable(bool reachable);
  void UseSystemReachability(std::string netDir = "/sys/class/net");

  const std::string& AppVersion() const { return version_; }
  void SetAppVersion(std::string_view version) { version_ = std::string(version); }

  // The game asks to quit; the engine's frame loop ends after this frame.
  void RequestQuit() { quit_ = true; }
  bool QuitRequested() const { return quit_; }

  // True: keep the screen on while the game runs (the window disables the
  // screen saver).
  void SetScreenNeverSleeps(bool neverSleeps) { neverSleeps_ = neverSleeps; }
  bool ScreenNeverSleeps() const { return neverSleeps_; }

 private:
  std::string language_ = "Unknown";
  bool reachable_ = true;
  std::string netDir_;  // empty: use reachable_
  std::string version_ = kDefaultAppVersion;
  bool quit_ = false;
  bool neverSleeps_ = false;
};

}  // namespace engine
