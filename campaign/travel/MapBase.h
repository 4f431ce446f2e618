#pragma once
// The travel panel: one button per place of the world outside the labyrinth
// (0 the town, 1 the field, 4 the grave), opened from the HUD's travel
// button in the town and the field places. The grave's button works only at
// story slot 3 exactly (the portal in the town works from 3 up).
#include <vector>

#include "army/altar/Summon.h"
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/ref.h"

namespace game {

class MapBase : public engine::Component {
 public:
  static constexpr int kTown = 0, kField = 1, kGrave = 4;

  static void Methods(engine::MethodTable& t);

  engine::Ref<engine::GameObject> player;  // the hero
  engine::Ref<engine::GameObject> pop;     // the travel panel
  engine::Ref<engine::GameObject> eff;     // replayed on an arrival
  engine::Ref<engine::GameObject> summon;  // hidden with the panel
  engine::Ref<Summon> mon;                 // the grave's summon altar
  engine::Ref<engine::GameObject> old;     // the grave's old keeper
  // Arrival spots by button index; an index without one does nothing.
  std::vector<engine::Ref<engine::GameObject>> goal = std::vector<engine::Ref<engine::GameObject>>(5);

  // The HUD's travel button: panel mode, the panel shown (not over another
  // full-screen panel).
  void Open();
  // The panel's close control.
  void Close();
  bool Shown() const;
  // A place button.
  void Go(int index);
};

}  // namespace game
