#pragma once
// Opens and closes the rune panel: opening enters the camera's panel mode
// (the hero frozen) and refreshes the panel from the stored rune levels;
// closing leaves it and hides the help. The back key closes the help when
// it is up, else the panel (the back levels 2 and 1 of the menu hub).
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

  void Update() override;
};

}  // namespace game
