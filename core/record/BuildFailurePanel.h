#pragma once
// What the player sees over a scene that failed to build (its builder threw,
// or a table read as it woke was broken): a screen over everything saying
// that the game's data could not be loaded and that nothing is saved while
// the scene stands, so the save stays as it was; it offers only quitting.
#include "platform/runtime/component.h"

namespace engine {
class Engine;
}  // namespace engine

namespace game {

class BuildFailurePanel : public engine::Component {
 public:
  static void Methods(engine::MethodTable& t);

  // Puts the screen over the scene being built, in the language the save
  // holds (else the system's), and writes its text to the journal.
  static BuildFailurePanel& Show(engine::Engine& e);
  void QuitBtn();
};

}  // namespace game
