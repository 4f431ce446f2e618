/*
 * Checks that the names used by transitions and conditions exist among the controller's states and
 * parameters, logging and returning those that do not.
 */
#include "platform/world/animator_controller.h"

#include <algorithm>

#include "platform/runtime/log.h"

namespace engine {

std::vector<std::string> AnimatorController::Check() const {
  std::vector<std::string> bad;
  auto hasState = [&](const std::string& n) {
    return std::any_of(states.begin(), states.end(), [&](const AnimatorState& s) { return s.name == n; });
  };
  auto hasParam = [&](const std::string& n) {
    return std::any_of(parameters.begin(), parameters.end(), [&](const AnimatorParameter& p) { return p.name == n; });
  };
  for (const AnimatorTransition& t : transitions) {
    // An empty source means any state, so it is not looked up. A name is added once per use, so
    // one misspelt in three transitions is reported three times.
    if (!t.from.empty() && !hasState(t.from)) bad.push_back(t.from);
    if (!hasState(t.to)) bad.push_back(t.to);
    for (const AnimatorCondition& c : t.conditions) {
      if (!hasParam(c.parameter)) bad.push_back(c.parameter);
    }
  }
  for (const std::string& n : bad) log::Warning("animator controller '" + name + "': unknown name '" + n + "'");
  return bad;
}

}  // namespace engine
