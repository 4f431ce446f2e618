#pragma once
// The engine's log: info, warning and error lines. Silent by default in tests;
// a test can capture lines to assert on them, or echo them to stderr.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

namespace log {

// Writes one line at the given level to the current sink.
void Write(LogLevel level, std::string_view text);
inline void Info(std::string_view text) { Write(LogLevel::Info, text); }
inline void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
inline void Error(std::string_view text) { Write(LogLevel::Error, text); }

// Lines below this level are dropped. Default: Warning.
void SetMinimumLevel(LogLevel level);
// Echo lines to stderr (the game program turns this on; tests leave it off
// unless ENGINE_LOG_ECHO is set in the environment).
void SetEcho(bool echo);

// Counts of lines written since the last ResetCounts(), by level.
int WarningCount();
int ErrorCount();
void ResetCounts();

using Sink = std::function<void(LogLevel, std::string_view)>;

// Captures every line written while it lives (tests read `lines`); captured
// lines are not echoed. Counts still include them.
class Capture {
 public:
  Capture();
  ~Capture();
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;

  struct Line {
    LogLevel level;
    std::string text;
  };
  std::vector<Line> lines;

  // True when some captured line contains `fragment`.
  bool Contains(std::string_view fragment) const;
  int Count(LogLevel level) const;

 private:
  Capture* previous_;
};

}  // namespace log
}  // namespace engine
