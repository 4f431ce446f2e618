#pragma once
// The title's report of a save that did not open. It says what went wrong,
// in the title's language, and offers the way out that fits: for a save that
// is damaged or does not match its key, keeping that file aside and starting
// a new game; for a file beside the save that is not its own (another save's
// log, a rollback journal), keeping that file aside and opening the save; for
// a folder that cannot be read or written, a key file that is missing or
// cannot be read, or a save another running game holds, only quitting
// (starting fresh would meet the same folder, or cast aside a save that may
// be sound). Nothing is moved, and no game starts, until the player chooses.
#include <string>

#include "core/language/Texts.h"

#include "platform/runtime/component.h"
#include "platform/runtime/ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class SaveErrorPanel : public engine::Component {
 public:
  static void Methods(engine::MethodTable& t);

  // ---- scene references (set when the scene is built; any may be unset) ----
  engine::Ref<engine::Text> message;
  engine::Ref<engine::GameObject> freshButton;
  engine::Ref<engine::Text> freshLabel;
  engine::Ref<engine::Text> quitLabel;
  // The title's notice box and its line, told when a new game begins.
  engine::Ref<engine::GameObject> noticeBox;
  engine::Ref<engine::Text> noticeLine;

  // The language the panel speaks: 0 Korean, 1 English.
  int language = 0;
  // Where the old save (or the stray file) went, once set aside.
  std::string movedTo;

  // Shows the report of the last failed open; does nothing while the store is loaded.
  void Show(int language);
  // The offered button: StartFresh or SetStrayAside, as the report says.
  void Remedy();
  // Keeps the old save aside and opens a fresh one; the panel closes when it worked.
  void StartFresh();
  // Keeps the file that is not the save's own aside and opens the save; the
  // panel closes when it worked, else tells what stands in the way now.
  void SetStrayAside();
  void QuitBtn();

 private:
  void SetMessage(const TextPair& text);
};

}  // namespace game
