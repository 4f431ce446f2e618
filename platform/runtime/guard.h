#pragma once
// Guarded calls. Every hook, contact, message handler, routine step and call
// by name runs through Guarded: an exception it throws is written to the log
// as an error naming the step and its object, and the frame goes on with the
// next component, routine or call. One failing component never stops the
// others, nor the end of the frame (destroys, scene switch).
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

class Component;

namespace detail {
// Logs the exception being handled; call only from inside a catch block.
void ReportFailure(std::string_view what, const Component* who);
// Guarded steps that failed since the program started (a scene load compares
// the count before and after its build).
std::uint64_t FailureCount();
// The log line of the last failure ("building scene 1 failed: ..."), empty
// before the first.
const std::string& LastFailure();
}  // namespace detail

// Runs `fn()`; true when it returned, false when it threw (and was logged).
template <class F>
bool Guarded(std::string_view what, const Component* who, F&& fn) {
  try {
    std::forward<F>(fn)();
    return true;
  } catch (...) {
    detail::ReportFailure(what, who);
    return false;
  }
}

}  // namespace engine
