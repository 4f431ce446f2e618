#pragma once
// The gear a strong enemy leaves on the floor of its room (pool tag
// "FieldItem"). Taken from the pool it rolls its item: a gear kind at random
// and a tier by the roll, the area's slot and the difficulty (never a legend
// or a myth item), labels itself with the item's coloured name and, in
// magnet mode, flies to the hero. The hero walking into it puts as many
// units as tickets were paid for the run into the bag; a full bag refuses
// the pick-up, even of an item it would only stack, and the drop waits.
#include <string>

#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/ref.h"
#include "platform/runtime/routine.h"
#include "platform/ui/text.h"

namespace engine {
struct AudioClip;
}

namespace game {

class FieldItems : public engine::Component {
 public:
  static void Methods(engine::MethodTable& t);

  int realNum = 0;                       // database index of the item lying here
  engine::Ref<engine::Text> itemName;    // the label over the drop
  const engine::AudioClip* get = nullptr;  // the pick-up's sound
  engine::Ref<engine::GameObject> player;  // the hero, taken when the drop appears

  // The tier of a roll `r` (0 to 999) at map slot `go` and difficulty `hard`:
  // x = go x 0.2 + r + (hard x 0.6 cut to a whole number); 0 below 950, 1
  // below 988, 2 below 998, else 3.
  static int Tier(int go, int hard, int r);
  // The item the drop shows and gives: a kind from 2 to 30 and a tier.
  static int RealNum(int kind, int tier) { return kind * 5 + tier; }

  // The flight to the hero: a fifth of the way each frame while it lies.
  engine::Routine ToHero();

  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  void Label();
  bool made_ = false;
};

// The pool's "FieldItem" template kind (from RegisterSubsystems).
void RegisterItemTemplates();

}  // namespace game
