#pragma once
// The spirit forest's zone in the town. The hero walking in, with no
// full-screen panel open: before the forest opens a toast says what opens it;
// at its first visit the tree spirit's story plays; afterwards the entry
// popup opens in the camera's panel mode.
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/ref.h"

namespace game {

class Forest : public engine::Component {
 public:
  static void Methods(engine::MethodTable& t);

  // ---- authored ----
  engine::Ref<engine::GameObject> summonPop;

  void closeBtn();
  bool Shown() const;

  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
