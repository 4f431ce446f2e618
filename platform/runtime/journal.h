#pragma once
// What the player would see, as short lines: scene loads, toasts, panels.
// Game code writes an entry where something appears on screen; the headless
// runner prints the journal and tests read it. Entries are kept in memory
// (the newest 1000) and passed to an optional listener.
#include <deque>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

struct JournalEntry {
  double realTime = 0;    // seconds of real time since the engine started
  std::string kind;       // "scene", "toast", "reward", "tutorial", "panel", ...
  std::string text;
};

class Journal {
 public:
  static void Write(std::string_view kind, std::string_view text);
  static const std::deque<JournalEntry>& Entries();
  static void Clear();
  // Called with every new entry (the headless runner prints them).
  static void SetListener(std::function<void(const JournalEntry&)> listener);
  // True when some entry of `kind` contains `fragment`.
  static bool Contains(std::string_view kind, std::string_view fragment);
};

}  // namespace engine
