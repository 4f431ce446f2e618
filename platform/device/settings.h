#pragma once
// The program's settings: one `key = value` text file over compiled-in
// defaults, then command-line flags over both. The engine knows its own keys
// (ads, the save folder and key); a game declares its own at start-up with
// Settings::Declare (the game's addresses, say).
//
//   Settings settings;                    // defaults only
//   settings.Load("settings.ini");        // a missing file keeps the defaults
//   settings.ApplyCommandLine(argc, argv);
//   settings.GetString(Settings::kStoreUrl);
//
// File format: one `key = value` per line; blank lines and lines starting with
// '#' or ';' are ignored; the value is everything after the first '=', trimmed.
// Unknown keys, malformed lines and values of the wrong type are reported as
// warnings and fall back to the defaults; nothing throws.
//
// Flags: `--settings FILE` (load FILE), `--save-dir DIR` (same as
// `--set save.dir=DIR`), `--set key=value`. Flags apply in order.
//
// "save.key" holds the save store's key in hex. It is a secret: its value is
// never written to the log, not even in warnings about it. It belongs in a
// settings file only its owner can read, or in the environment variable
// SaveKeyVariable() (LoadEnvironment): given by `--set` it shows in the
// process list to every user of the machine, which is warned about, as is a
// settings file holding it that others can read.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Settings {
 public:
  static constexpr const char* kRewardedUnit = "ads.rewarded_unit";
  static constexpr const char* kInterstitialUnit = "ads.interstitial_unit";
  static constexpr const char* kAdFill = "ads.fill";
  static constexpr const char* kAdVideoSeconds = "ads.video_seconds";
  static constexpr const char* kSaveDir = "save.dir";
  static constexpr const char* kSaveKey = "save.key";

  struct Entry {
    const char* key;
    const char* value;
    const char* meaning;
  };
  // Every known key with its compiled-in default, in a fixed order: the
  // engine's, then the declared ones in the order declared.
  static const std::vector<Entry>& Defaults();
  // Adds a key of the program's own, for every Settings (those made before
  // too). The texts must live as long as the program (literals). Declaring a
  // key again is ignored; an engine key cannot be declared.
  static void Declare(const Entry& entry);

  Settings();

  // What a failed Load or ApplyCommandLine met, each also warned about: the
  // flag, key or file it names (never a value).
  struct Problem {
    enum class Kind { UnknownFlag, MissingValue, NotKeyValue, UnknownKey, EmptyValue, UnreadableFile };
    Kind kind;
    std::string subject;
  };
  // Since the last Reset or ClearProblems.
  const std::vector<Problem>& problems() const { return problems_; }
  void ClearProblems() { problems_.clear(); }

  // Whether "save.key" came by a `--set` flag (and so stood in the process list).
  bool secretFromCommandLine() const { return secretFromCommandLine_; }

  // The environment variable that may hold "save.key": the program's data
  // folder name in capitals, then "_SAVE_KEY" ("VESTIQUOREL_SAVE_KEY").
  static std::string SaveKeyVariable();
  // Takes "save.key" from that variable when it is set, and removes it from
  // the environment, so no program the game starts inherits it.
  void LoadEnvironment();

  // Reads `path` over the current values. Returns false (with a warning) when
  // the file cannot be read; the current values then stay as they were.
  bool Load(const std::string& path);
  // Applies flags; argv[0] is the program name. Returns false when some flag
  // was malformed or unknown (each is warned about and skipped).
  bool ApplyCommandLine(int argc, const char* const* argv);

  // Sets a known key. Unknown keys, and an empty value for a key whose
  // default is not empty (an address, an ad unit), are refused with a warning.
  bool Set(std::string_view key, std::string_view value);
  // Back to the compiled-in defaults.
  void Reset();

  // Typed getters. An unknown key yields `fallback` with a warning; a value
  // that does not parse as the type yields the key's default with a warning.
  std::string GetString(std::string_view key, std::string_view fallback = "") const;
  int GetInt(std::string_view key, int fallback = 0) const;
  double GetDouble(std::string_view key, double fallback = 0.0) const;
  bool GetBool(std::string_view key, bool fallback = false) const;

  // The save folder: "save.dir", or when that is empty the program's data
  // folder (platform/runtime/data_folder.h).
  std::string SaveFolder() const;

 private:
  struct Value {
    std::string key;
    std::string value;
  };
  const Value* Find(std::string_view key) const;
  Value* Find(std::string_view key);
  // Adds the keys declared since this object last looked.
  void TakeDeclared() const;
  static bool IsSecret(std::string_view key);
  void Note(Problem::Kind kind, std::string subject);

  mutable std::vector<Value> values_;
  std::vector<Problem> problems_;
  bool secretFromCommandLine_ = false;
  mutable size_t declaredSeen_ = 0;
};

}  // namespace engine
