/*
 * Keeps a table of text values by key, filled from compiled-in defaults and overwritten by a file,
 * the environment or flags, whichever is applied last. The key list is shared by the whole
 * process, while each Settings object owns its values and copies newly declared keys in when a
 * lookup runs. Load, LoadEnvironment and ApplyCommandLine all write through Set; text is parsed
 * only when a typed getter asks. Failures are logged rather than thrown, and some are also
 * recorded as Problem entries.
 */
#include "platform/device/settings.h"

#include <sys/stat.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "platform/runtime/data_folder.h"
#include "platform/runtime/log.h"

namespace engine {
namespace {

// The result is a view into the caller's buffer and must not outlive it. Text made only of blanks
// gives an empty view.
std::string_view Trim(std::string_view text) {
  const char* space = " \t\r\n";
  size_t begin = text.find_first_not_of(space);
  if (begin == std::string_view::npos) return {};
  size_t end = text.find_last_not_of(space);
  return text.substr(begin, end - begin + 1);
}

// Accepts the text only if strtol consumes all of it: 12 passes, 12px is refused. On failure out
// is untouched.
bool ParseLong(const std::string& text, long& out) {
  if (text.empty()) return false;
  errno = 0;
  char* end = nullptr;
  long value = std::strtol(text.c_str(), &end, 10);
  if (errno != 0 || end == text.c_str() || *end != '\0') return false;
  out = value;
  return true;
}

// Whole-text rule as in ParseLong; inf and nan, which strtod accepts, are refused as well.
bool ParseDouble(const std::string& text, double& out) {
  if (text.empty()) return false;
  errno = 0;
  char* end = nullptr;
  double value = std::strtod(text.c_str(), &end);
  if (errno != 0 || end == text.c_str() || *end != '\0' || !std::isfinite(value)) return false;
  out = value;
  return true;
}

bool ParseBool(const std::string& text, bool& out) {
  if (text == "1" || text == "true" || text == "yes" || text == "on") {
    out = true;
    return true;
  }
  if (text == "0" || text == "false" || text == "no" || text == "off") {
    out = false;
    return true;
  }
  return false;
}

const char* DefaultOf(std::string_view key) {
  for (const Settings::Entry& entry : Settings::Defaults()) {
    if (key == entry.key) return entry.value;
  }
  return nullptr;
}

}  // namespace

namespace {
// Must match the initial list in AllKeys, because Declare tells engine keys by index alone: 0 to 5
// are the engine's.
constexpr size_t kEngineKeys = 6;

std::vector<Settings::Entry>& AllKeys() {
  static std::vector<Settings::Entry> keys = {
      {Settings::kRewardedUnit, "local-rewarded", "ad unit identifier of the rewarded video"},
      {Settings::kInterstitialUnit, "local-interstitial", "ad unit identifier of the interstitial"},
      {Settings::kAdFill, "always", "simulated ad fill: always, never or fail_next"},
      {Settings::kAdVideoSeconds, "5", "how long a simulated ad stays on screen, in seconds"},
      {Settings::kSaveDir, "", "save folder; empty: the platform's data folder"},
      {Settings::kSaveKey, "", "the save store's key in hex (secret)"},
  };
  return keys;
}
}  // namespace

const std::vector<Settings::Entry>& Settings::Defaults() { return AllKeys(); }

// Objects that already exist are not touched; they pick the key up at their next lookup. Declaring
// a key twice keeps the first default silently, while an engine key also logs a warning.
void Settings::Declare(const Entry& entry) {
  if (entry.key == nullptr || entry.value == nullptr) return;
  std::vector<Entry>& keys = AllKeys();
  for (size_t i = 0; i < keys.size(); ++i) {
    if (std::string_view(keys[i].key) != entry.key) continue;
    if (i < kEngineKeys) log::Warning("settings: '" + std::string(entry.key) + "' is the engine's own key");
    return;
  }
  keys.push_back({entry.key, entry.value, entry.meaning ? entry.meaning : ""});
}

Settings::Settings() { Reset(); }

void Settings::Reset() {
  values_.clear();
  problems_.clear();
  secretFromCommandLine_ = false;
  for (const Entry& entry : Defaults()) values_.push_back({entry.key, entry.value});
  // Marks the whole list as copied; with a smaller count TakeDeclared would append the same keys
  // again.
  declaredSeen_ = Defaults().size();
}

// With 6 keys seen and 2 declared since, this appends entries 6 and 7 and ends at 8. Appending may
// move the storage, so a Value pointer must not be kept across a later lookup.
void Settings::TakeDeclared() const {
  const std::vector<Entry>& keys = Defaults();
  for (; declaredSeen_ < keys.size(); ++declaredSeen_) {
    values_.push_back({keys[declaredSeen_].key, keys[declaredSeen_].value});
  }
}

bool Settings::IsSecret(std::string_view key) { return key == kSaveKey; }

void Settings::Note(Problem::Kind kind, std::string subject) { problems_.push_back({kind, std::move(subject)}); }

std::string Settings::SaveKeyVariable() {
  std::string name;
  for (char c : DataFolderName()) {
    // isalnum and toupper are undefined for negative char values, hence the casts. A folder named
    // My Game-2 gives MY_GAME_2_SAVE_KEY.
    name += std::isalnum(static_cast<unsigned char>(c)) ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : '_';
  }
  return name + "_SAVE_KEY";
}

void Settings::LoadEnvironment() {
  const std::string variable = SaveKeyVariable();
  const char* value = std::getenv(variable.c_str());
  if (value == nullptr) return;
  // Set copies the text before the variable is removed; the getenv pointer must not be used after
  // that.
  Set(kSaveKey, Trim(value));
  ::unsetenv(variable.c_str());
}

const Settings::Value* Settings::Find(std::string_view key) const {
  TakeDeclared();
  for (const Value& value : values_) {
    if (value.key == key) return &value;
  }
  return nullptr;
}

Settings::Value* Settings::Find(std::string_view key) {
  TakeDeclared();
  for (Value& value : values_) {
    if (value.key == key) return &value;
  }
  return nullptr;
}

// Stores text without checking its type, so a bad number shows only when a typed getter reads it.
bool Settings::Set(std::string_view key, std::string_view value) {
  Value* slot = Find(key);
  if (slot == nullptr) {
    log::Warning("settings: unknown key '" + std::string(key) + "' ignored");
    Note(Problem::Kind::UnknownKey, std::string(key));
    return false;
  }
  const char* def = DefaultOf(key);
  if (value.empty() && def != nullptr && def[0] != '\0') {
    log::Warning("settings: " + std::string(key) + " is empty, keeping '" + def + "'");
    Note(Problem::Kind::EmptyValue, std::string(key));
    return false;
  }
  slot->value = std::string(value);
  return true;
}

// Lines apply in file order, so a repeated key ends with its last value. Bad lines are skipped and
// the result is still true.
bool Settings::Load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  struct stat info;
  // A folder opens as a stream that reads nothing: it is no settings file either.
  if (!in || ::stat(path.c_str(), &info) != 0 || S_ISDIR(info.st_mode)) {
    log::Warning("settings: cannot read '" + path + "', keeping the defaults");
    Note(Problem::Kind::UnreadableFile, path);
    return false;
  }
  bool holdsKey = false;
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    std::string_view text = Trim(line);
    if (text.empty() || text.front() == '#' || text.front() == ';') continue;
    size_t equals = text.find('=');
    std::string where = path + ":" + std::to_string(number);
    if (equals == std::string_view::npos) {
      log::Warning("settings: " + where + ": no '=' in the line, ignored");
      continue;
    }
    std::string_view key = Trim(text.substr(0, equals));
    std::string_view value = Trim(text.substr(equals + 1));
    // Checked ahead of Set so that the warning names the file and line; no Problem is recorded for
    // it.
    if (Find(key) == nullptr) {
      log::Warning("settings: " + where + ": unknown key '" + std::string(key) + "' ignored");
      continue;
    }
    holdsKey = holdsKey || IsSecret(key);
    Set(key, value);
  }
  // 044 covers the read bits of group and others: mode 0644 warns, 0600 does not.
  if (holdsKey && (info.st_mode & 044) != 0) {
    char mode[8];
    std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(info.st_mode & 07777));
    log::Warning("settings: " + path + " holds save.key and can be read by other users (mode " + mode +
                 "); it should be owner-only (chmod 600)");
  }
  return true;
}

// Goes on after a bad flag, so one call reports them all. A --set placed before --settings can be
// overwritten by the file.
bool Settings::ApplyCommandLine(int argc, const char* const* argv) {
  bool ok = true;
  for (int i = 1; i < argc; ++i) {
    std::string_view flag = argv[i] != nullptr ? argv[i] : "";
    bool takesValue = flag == "--settings" || flag == "--save-dir" || flag == "--set";
    if (!takesValue) {
      log::Warning("settings: unknown flag '" + std::string(flag) + "' ignored");
      Note(Problem::Kind::UnknownFlag, std::string(flag));
      ok = false;
      continue;
    }
    if (i + 1 >= argc || argv[i + 1] == nullptr) {
      log::Warning("settings: flag '" + std::string(flag) + "' needs a value");
      Note(Problem::Kind::MissingValue, std::string(flag));
      ok = false;
      continue;
    }
    std::string_view value = argv[++i];
    if (flag == "--settings") {
      // Load comes first in the condition so that it runs even after an earlier flag failed.
      ok = Load(std::string(value)) && ok;
    } else if (flag == "--save-dir") {
      Set(kSaveDir, value);
    } else {
      size_t equals = value.find('=');
      if (equals == std::string_view::npos) {
        log::Warning("settings: --set needs key=value");
        // Neither the warning nor the record repeats the argument, which may hold a mistyped
        // secret.
        Note(Problem::Kind::NotKeyValue, "--set");
        ok = false;
        continue;
      }
      const std::string_view key = Trim(value.substr(0, equals));
      if (IsSecret(key)) {
        // Marked before Set runs: the value has already been in the process list, whatever Set
        // decides.
        secretFromCommandLine_ = true;
        log::Warning("settings: " + std::string(key) + " was given on the command line, which every user of this "
                     "machine can read in the process list; put it in a settings file only you can read "
                     "(--settings FILE) or in the environment variable " + SaveKeyVariable());
      }
      ok = Set(key, Trim(value.substr(equals + 1))) && ok;
    }
  }
  return ok;
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) const {
  const Value* value = Find(key);
  if (value == nullptr) {
    log::Warning("settings: unknown key '" + std::string(key) + "', using the caller's default");
    return std::string(fallback);
  }
  return value->value;
}

int Settings::GetInt(std::string_view key, int fallback) const {
  const Value* value = Find(key);
  if (value == nullptr) {
    log::Warning("settings: unknown key '" + std::string(key) + "', using the caller's default");
    return fallback;
  }
  long parsed = 0;
  // long may be wider than int, so 3000000000 can parse and still has to be refused before the
  // cast.
  if (ParseLong(value->value, parsed) && parsed >= INT_MIN && parsed <= INT_MAX) {
    return static_cast<int>(parsed);
  }
  const char* def = DefaultOf(key);
  std::string shown = IsSecret(key) ? "(hidden)" : "'" + value->value + "'";
  log::Warning("settings: " + std::string(key) + " = " + shown + " is not a whole number, using the default");
  // fallback serves only when the key's own default is no number either: GetInt on ads.fill, whose
  // default is the word always, can end here with fallback.
  return def != nullptr && ParseLong(def, parsed) ? static_cast<int>(parsed) : fallback;
}

// Tries the stored value, then the key's default, then fallback. With ads.video_seconds set to abc
// it warns and returns 5.
double Settings::GetDouble(std::string_view key, double fallback) const {
  const Value* value = Find(key);
  if (value == nullptr) {
    log::Warning("settings: unknown key '" + std::string(key) + "', using the caller's default");
    return fallback;
  }
  double parsed = 0;
  if (ParseDouble(value->value, parsed)) return parsed;
  const char* def = DefaultOf(key);
  std::string shown = IsSecret(key) ? "(hidden)" : "'" + value->value + "'";
  log::Warning("settings: " + std::string(key) + " = " + shown + " is not a number, using the default");
  return def != nullptr && ParseDouble(def, parsed) ? parsed : fallback;
}

bool Settings::GetBool(std::string_view key, bool fallback) const {
  const Value* value = Find(key);
  if (value == nullptr) {
    log::Warning("settings: unknown key '" + std::string(key) + "', using the caller's default");
    return fallback;
  }
  bool parsed = false;
  if (ParseBool(value->value, parsed)) return parsed;
  const char* def = DefaultOf(key);
  std::string shown = IsSecret(key) ? "(hidden)" : "'" + value->value + "'";
  log::Warning("settings: " + std::string(key) + " = " + shown + " is not true or false, using the default");
  return def != nullptr && ParseBool(def, parsed) ? parsed : fallback;
}

// A configured path is returned as written, without checking that it exists.
std::string Settings::SaveFolder() const {
  std::string dir = GetString(kSaveDir);
  if (!dir.empty()) return dir;
  return DataFolder();
}

}  // namespace engine
