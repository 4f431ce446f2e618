// The settings file and the program's flags, both typed by the player. The
// input is the file's text up to the first NUL byte, then the flags, one per
// NUL-separated piece. Whatever they hold: parsing ends, the typed getters
// answer for every key, the services take the result, and a value that could
// be a key (a long run of hex digits) never shows in the log or in an error.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/options.h"
#include "fuzz/fuzz_support.h"
#include "platform/device/services.h"
#include "platform/device/settings.h"
#include "platform/runtime/log.h"
#include "platform/store/encrypted_store.h"

namespace {

// The runs of 25 or more hex digits in `text` (longer than any flag name the
// program echoes).
std::vector<std::string> HexRuns(std::string_view text) {
  std::vector<std::string> runs;
  std::size_t start = 0;
  auto hex = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); };
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && hex(text[i])) continue;
    if (i - start >= 25) runs.emplace_back(text.substr(start, i - start));
    start = i + 1;
  }
  return runs;
}

// Whether `run` shows in the error or in a log line. The name of an unknown
// key is echoed (a name is not a value), so those lines do not count.
bool Shows(const std::vector<engine::log::Capture::Line>& lines, const std::string& error, const std::string& run) {
  if (error.find(run) != std::string::npos) return true;
  for (const auto& line : lines) {
    if (line.text.find("unknown key") == std::string::npos && line.text.find(run) != std::string::npos) return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input = fuzz::Text(data, size);
  std::size_t end = input.find('\0');
  std::string_view file = input.substr(0, end);
  std::vector<std::string> pieces{"vestiquorel"};
  for (std::size_t at = end; at != std::string_view::npos && at < input.size();) {
    std::size_t next = input.find('\0', at + 1);
    pieces.emplace_back(input.substr(at + 1, next == std::string_view::npos ? std::string_view::npos : next - at - 1));
    at = next;
  }
  std::vector<const char*> argv;
  for (const std::string& piece : pieces) argv.push_back(piece.c_str());

  engine::log::Capture capture;
  engine::Services::Scoped scoped;
  engine::Services::Reset();
  engine::Services& services = engine::Services::Get();

  // The program's own flags first, as main() reads them.
  app::ParsedOptions parsed = app::ParseOptions(static_cast<int>(argv.size()), argv.data());

  engine::Settings& settings = *services.settings;
  settings.Load(fuzz::WriteScratch("settings.ini", file).string());
  // What the host hands on to the settings from the flags it accepted (other
  // files to read are left out: this input's file is the one read).
  std::vector<const char*> settingArgs{"vestiquorel"};
  const std::vector<std::string>& accepted = parsed.options.settingsArgs;
  for (std::size_t i = 0; parsed.ok() && i + 1 < accepted.size(); i += 2) {
    if (accepted[i] == "--settings") continue;
    settingArgs.push_back(accepted[i].c_str());
    settingArgs.push_back(accepted[i + 1].c_str());
  }
  if (parsed.ok() && !parsed.options.saveDir.empty()) {
    settingArgs.push_back("--save-dir");
    settingArgs.push_back(parsed.options.saveDir.c_str());
  }
  settings.ApplyCommandLine(static_cast<int>(settingArgs.size()), settingArgs.data());
  const std::string key = settings.GetString(engine::Settings::kSaveKey);
  settings.GetInt(engine::Settings::kSaveKey);
  settings.GetDouble(engine::Settings::kSaveKey);
  settings.GetBool(engine::Settings::kSaveKey);
  engine::ParseStoreKey(key);

  // Neither the key setting, nor a key typed into a flag, shows anywhere.
  for (const std::string& run : HexRuns(key)) {
    if (Shows(capture.lines, parsed.error, run)) std::abort();
  }
  for (std::size_t i = 1; i < pieces.size(); ++i) {
    for (const std::string& run : HexRuns(pieces[i])) {
      if (parsed.error.find(run) != std::string::npos) std::abort();
    }
  }

  for (const engine::Settings::Entry& entry : engine::Settings::Defaults()) {
    settings.GetString(entry.key);
    settings.GetInt(entry.key);
    settings.GetDouble(entry.key);
    settings.GetBool(entry.key);
  }
  settings.SaveFolder();
  services.ApplySettings();
  return 0;
}
