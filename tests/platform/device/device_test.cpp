/*
 * Checks the values a game asks of Device: language, network state, version and quit request.
 * Network state comes either from a value set by hand or from a folder of interface states, and
 * the later choice wins. The test builds that folder itself, so the machine's own network plays no
 * part.
 */
#include "platform/device/device.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace engine {
namespace {

TEST(DeviceTest, LanguageFromLocale) {
  struct Case {
    const char* locale;
    const char* language;
  } cases[] = {
      {"ko_KR.UTF-8", "Korean"}, {"ko", "Korean"},      {"en_US.UTF-8", "English"}, {"fr_FR", "French"},
      {"C", "Unknown"},          {"POSIX", "Unknown"},  {"", "Unknown"},            {"xx_YY", "Unknown"},
  };
  // The part before the underscore decides, so ko and ko_KR.UTF-8 agree.
  for (const Case& c : cases) EXPECT_EQ(Device::LanguageFromLocale(c.locale), c.language) << c.locale;
}

TEST(DeviceTest, ReachabilityFromInterfaces) {
  std::string root = std::string(TEST_BINARY_DIR) + "/device_net";
  std::filesystem::remove_all(root);
  // Copies the layout of Linux's /sys/class/net: one folder per interface with an operstate file.
  auto iface = [&](const char* name, const char* state) {
    std::filesystem::create_directories(root + "/" + name);
    std::ofstream(root + "/" + name + "/operstate") << state << "\n";
  };
  iface("lo", "unknown");
  iface("eth0", "down");
  Device device;
  device.UseSystemReachability(root);
  EXPECT_FALSE(device.IsNetworkReachable());  // loopback does not count
  // Added after UseSystemReachability, so the folder must be read at the query, not once
  // beforehand.
  iface("wlan0", "up");
  EXPECT_TRUE(device.IsNetworkReachable());
  device.UseSystemReachability(root + "/missing");
  EXPECT_FALSE(device.IsNetworkReachable());
  device.SetNetworkReachable(true);  // back to the value set by hand
  EXPECT_TRUE(device.IsNetworkReachable());
}

TEST(DeviceTest, HeadlessValuesAreSettable) {
  Device device;
  EXPECT_TRUE(device.IsNetworkReachable());
  device.SetNetworkReachable(false);
  EXPECT_FALSE(device.IsNetworkReachable());
  EXPECT_EQ(device.AppVersion(), "1.0.0");
  device.SetSystemLanguage("Korean");
  EXPECT_EQ(device.SystemLanguage(), "Korean");
  EXPECT_FALSE(device.QuitRequested());
  device.RequestQuit();
  EXPECT_TRUE(device.QuitRequested());
}

}  // namespace
}  // namespace engine
