#pragma once
// Opens and closes the rune panel: opening enters the camera's panel mode
// (the hero frozen) and refreshes the panel from the stored rune levels;
// closing leaves it and hides the help. The panel is back level 1, its help
// level 2; the back key closes them through their closers (RunePanel).
#include "platform/runtime/component.h"
#include "platform/runtime/ref.h"

namespace game {

class Buff : public engine::Component {
 public:
  static void Methods(engine::MethodTable& t);

  // ---- authored ----
  engine::Ref<engine::GameObject> buffPop, help;

  void Pop();
  void close();
  bool Shown() const;
};

}  // namespace game
