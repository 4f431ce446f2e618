#include "platform/runtime/guard.h"

#include <exception>
#include <string>

#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/log.h"

namespace engine {
namespace detail {
namespace {
std::uint64_t failures = 0;  // the frame thread's alone
}  // namespace

std::uint64_t FailureCount() { return failures; }

void ReportFailure(std::string_view what, const Component* who) {
  ++failures;
  std::string reason;
  try {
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
}

}  // namespace detail
}  // namespace engine
