/*
 * Maps names to functions that make a routine, and runs the chosen one on the director, which
 * therefore owns the running scene.
 */
#include "campaign/story/StoryScripts.h"

#include "campaign/TutorialMgr.h"
#include "platform/runtime/log.h"

namespace game {

StoryScripts& StoryScripts::Shipped() {
  static StoryScripts table;
  return table;
}

void StoryScripts::Register(std::string name, StoryScript script) { scripts_[std::move(name)] = std::move(script); }

bool StoryScripts::Has(std::string_view name) const { return scripts_.find(name) != scripts_.end(); }

engine::RoutineHandle StoryScripts::Start(TutorialMgr& director, std::string_view name) {
  auto it = scripts_.find(name);
  // A name registered with an empty function counts as missing, since calling it would throw.
  if (it == scripts_.end() || !it->second) {
    // The insertion succeeds only for a new name, which limits the warning.
    if (warned_.emplace(name).second) engine::log::Warning("story: no script named '" + std::string(name) + "'");
    return {};
  }
  return director.StartRoutine(it->second(director));
}

}  // namespace game
