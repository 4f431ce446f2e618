/*
 * Turns the exception being handled into one logged error line, and keeps a count and the latest
 * line for later readers.
 */
#include "platform/runtime/guard.h"

#include <exception>
#include <string>
#include <utility>

#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/log.h"

namespace engine {
namespace detail {
namespace {
std::uint64_t failures = 0;  // the frame thread's alone, as is the line
std::string& Last() {
  static std::string line;
  return line;
}
}  // namespace

std::uint64_t FailureCount() { return failures; }
const std::string& LastFailure() { return Last(); }

void ReportFailure(std::string_view what, const Component* who) {
  ++failures;
  std::string reason;
  try {
    // Rethrows the current exception to learn its type; with none in flight this would end the
    // program.
    throw;
  } catch (const std::exception& e) {
    reason = e.what();
  } catch (...) {
    reason = "an unknown exception";
  }
  std::string line(what);
  if (who != nullptr && who->hasObject()) line += " on '" + who->name() + "'";
  line += " failed: " + reason;
  log::Error(line);
  // Moved only after logging, since the move gives up the text.
  Last() = std::move(line);
}

}  // namespace detail
}  // namespace engine
