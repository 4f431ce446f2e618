#pragma once
// The story's scripts by name. The director (TutorialMgr) starts every story
// scene, tutorial and quest as a routine on itself; the files that write those
// routines register them here under their names ("Tutorial0", "Level3", ...)
// from their scene part, and whoever wants a scene to play asks for it by name:
//
//   StoryScripts::Shipped().Start(TutorialMgr::Instance(), "TutBoss2");
//
// Registering a name again replaces the earlier script, so a scene part that
// runs at every scene load may register each time.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "platform/runtime/routine.h"

namespace game {

class TutorialMgr;

using StoryScript = std::function<engine::Routine(TutorialMgr&)>;

class StoryScripts {
 public:
  // The one table the game uses.
  static StoryScripts& Shipped();

  void Register(std::string name, StoryScript script);
  bool Has(std::string_view name) const;

  // Starts the script on the director. A name nobody registered starts nothing,
  // is logged once per name, and gives an invalid handle.
  engine::RoutineHandle Start(TutorialMgr& director, std::string_view name);

 private:
  std::map<std::string, StoryScript, std::less<>> scripts_;
  std::set<std::string, std::less<>> warned_;
};

}  // namespace game
