#pragma once
// The stat keeper in the grave: walking into it opens the summon stat window;
// its mark stands above it while a new point can be taken.
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/ref.h"
#include "platform/runtime/routine.h"

namespace game {

class Stat : public engine::Component {
 public:
  static void Methods(engine::MethodTable& t);

  engine::Ref<engine::GameObject> summonPop;  // the summon stat window
  engine::Ref<engine::GameObject> alarm;      // the mark

  // Whether the kills allow the next point.
  static bool PointWaiting();
  // Shows the mark by the rule above.
  void Mark();
  // Re-reads the mark every 4 s while the keeper stands.
  engine::Routine Watch();

  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
