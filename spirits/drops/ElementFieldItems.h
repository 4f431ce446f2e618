#pragma once
// A spirit lying on a room's floor (pool tag "ElementFieldItem"). Taken from
// the pool it rolls which spirit it holds: a group of five of the spirit list
// at random and a step by the roll (82, 10, 5, 2 and 1 in 100 for steps 0 to
// 4), and labels itself with the spirit's coloured name. The hero walking
// into it puts the spirit into the storage; a full storage refuses the
// pick-up, even of a kind it would only stack, and the drop waits.
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/ref.h"
#include "platform/ui/text.h"

namespace engine {
struct AudioClip;
}

namespace game {

class ElementFieldItems : public engine::Component {
 public:
  static constexpr const char* kTag = "ElementFieldItem";

  int realNum = 0;                      // the rolled position in the spirit list
  engine::Ref<engine::Text> itemName;   // the label over the drop
  const engine::AudioClip* get = nullptr;

  // The step of a roll x = go x 0.1 + b (b 0 to 99).
  static int Step(float x);
  // The spirit a roll gives: a's group of five, moved on by the step, never
  // past the list's end.
  static int RealNum(int a, int b, int go, int entries);

  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  void Label();
  bool made_ = false;
};

// A place in a room where a spirit drop lies while its area is on: it takes
// one from the pool as the area switches on and puts an unclaimed one back
// as it switches off.
class ElementDropSpot : public engine::Component {
 public:
  engine::Ref<engine::GameObject> drop;

  void OnEnable() override;
  void OnDisable() override;
};

// The pool's "ElementFieldItem" template kind (from RegisterSubsystems).
void RegisterSpiritTemplates();

}  // namespace game
