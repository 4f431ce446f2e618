/*
 * Answers two questions from the desktop: which language the locale names, and whether a network
 * interface is up.
 */
#include "platform/device/device.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace engine {

// The leading letters are compared whole, so "zh-TW" gives "zh" and Chinese, while "eng" matches
// no entry and gives "Unknown".
std::string Device::LanguageFromLocale(std::string_view locale) {
  std::string code;
  for (char c : locale) {
    if (!std::isalpha(static_cast<unsigned char>(c))) break;
    code.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  }
  static const struct {
    const char* code;
    const char* name;
  } names[] = {
      {"ko", "Korean"},     {"en", "English"},   {"ja", "Japanese"},   {"zh", "Chinese"},
      {"fr", "French"},     {"de", "German"},    {"es", "Spanish"},    {"it", "Italian"},
      {"pt", "Portuguese"}, {"ru", "Russian"},   {"nl", "Dutch"},      {"pl", "Polish"},
      {"sv", "Swedish"},    {"tr", "Turkish"},   {"vi", "Vietnamese"}, {"th", "Thai"},
      {"id", "Indonesian"}, {"ar", "Arabic"},    {"uk", "Ukrainian"},  {"cs", "Czech"},
  };
  for (const auto& entry : names) {
    if (code == entry.code) return entry.name;
  }
  return "Unknown";
}

void Device::UseSystemLocale() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    // The first non-empty variable decides even if its language is not recognised: LC_ALL=C with
    // LANG=ko_KR gives "Unknown".
    if (value != nullptr && value[0] != '\0') {
      language_ = LanguageFromLocale(value);
      return;
    }
  }
  language_ = "Unknown";
}

void Device::SetNetworkReachable(bool reachable) {
  reachable_ = reachable;
  // An empty folder name makes IsNetworkReachable use the fixed value again.
  netDir_.clear();
}

void Device::UseSystemReachability(std::string netDir) { netDir_ = std::move(netDir); }

bool Device::IsNetworkReachable() const {
  if (netDir_.empty()) return reachable_;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(netDir_, error)) {
    // Loopback commonly reports "unknown", which counts as reachable below, so without this skip
    // an offline machine would look connected.
    if (entry.path().filename() == "lo") continue;
    std::ifstream in(entry.path() / "operstate");
    std::string state;
    if (in >> state && (state == "up" || state == "unknown")) return true;
  }
  return false;
}

}  // namespace engine
