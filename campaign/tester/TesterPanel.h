#pragma once
// The dummy-test panel the tester portal opens: the best accumulated damage
// so far, a start button (the portal's testStart) and a close button.
// Opening it enters the camera's panel mode; closing leaves it.
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/ref.h"
#include "platform/ui/text.h"

namespace game {

class TesterPanel : public engine::Component {
 public:
  static void Methods(engine::MethodTable& t);

  // ---- authored ----
  engine::Ref<engine::GameObject> panel;
  engine::Ref<engine::Text> best;

  // The panel's text: "Best accumulated damage: \n" and the stored best.
  static std::string BestText(int language);

  void testerOn();
  void testerOff();
  bool Shown() const;
};

}  // namespace game
