#pragma once
// The town's portal to the tester arena. The hero ("Player") walking in
// opens the dummy-test panel; its start button (testStart) closes the panel
// and takes the hero to the arena's arrival spot `goal`, where he may fight.
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/ref.h"

namespace game {

class TesterPanel;

class TesterGo : public engine::Component {
 public:
  static void Methods(engine::MethodTable& t);

  // ---- authored ----
  engine::Ref<engine::GameObject> goal;
  engine::Ref<TesterPanel> panel;

  void testStart();

  void OnTriggerEnter(engine::Collider& other) override;
};

// Builds the tester arena (place "Tester" of data/places.tsv, off until the
// portal opens it) with its room, the dummy and the dummy's score panel, and
// the dummy-test panel, and makes `portal` (a town station's volume) the
// portal to it.
void BuildTesterGo(engine::Engine& engine, engine::GameObject& portal);

}  // namespace game
