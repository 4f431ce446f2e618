/*
 * Counts log lines by level and routes each one to the active capture or, failing that, to stderr.
 * Write, the counters and Capture share one lazily built state object, whose capture pointer names
 * the innermost live Capture.
 */
#include "platform/runtime/log.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace engine::log {
namespace {

struct State {
  LogLevel minimum = LogLevel::Warning;
  // Read once, when the log is first used; later changes to the environment have no effect, but
  // SetEcho does.
  bool echo = std::getenv("ENGINE_LOG_ECHO") != nullptr;
  int warnings = 0;
  int errors = 0;
  Capture* capture = nullptr;
};

State& GetState() {
  static State state;
  return state;
}

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

}  // namespace

void Write(LogLevel level, std::string_view text) {
  State& state = GetState();
  // Counting comes first, so captured lines and lines below the minimum level are tallied too.
  if (level == LogLevel::Warning) ++state.warnings;
  if (level == LogLevel::Error) ++state.errors;
  if (state.capture != nullptr) {
    // A captured line is the capturer's to show or drop.
    state.capture->lines.push_back({level, std::string(text)});
    return;
  }
  // The level filter applies only without a capture: an Info line is dropped here by default, yet
  // a Capture would have kept it.
  if (level < state.minimum) return;
  if (state.echo) {
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
  }
}

void SetMinimumLevel(LogLevel level) { GetState().minimum = level; }
void SetEcho(bool echo) { GetState().echo = echo; }
int WarningCount() { return GetState().warnings; }
int ErrorCount() { return GetState().errors; }
void ResetCounts() {
  GetState().warnings = 0;
  GetState().errors = 0;
}

// Captures nest like a stack: the inner one takes the lines until its destructor restores the
// outer. They must therefore be destroyed in reverse order of creation.
Capture::Capture() : previous_(GetState().capture) { GetState().capture = this; }
Capture::~Capture() { GetState().capture = previous_; }

bool Capture::Contains(std::string_view fragment) const {
  for (const Line& line : lines) {
    if (line.text.find(fragment) != std::string::npos) return true;
  }
  return false;
}

int Capture::Count(LogLevel level) const {
  int count = 0;
  for (const Line& line : lines) count += line.level == level ? 1 : 0;
  return count;
}

}  // namespace engine::log
