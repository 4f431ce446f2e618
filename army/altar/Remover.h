#pragma once
// The dismissal altar in the grave: the raised units are sent back and their
// command points return, either all of them or all but the captains and
// bosses (a unit of a zone's captain kind), whose command stays spent. One
// dismissal each time the hero walks in.
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/ref.h"
#include "platform/runtime/routine.h"

namespace engine {
struct AudioClip;
}

namespace game {

class Remover : public engine::Component {
 public:
  static void Methods(engine::MethodTable& t);

  engine::Ref<engine::GameObject> pop;      // the altar's panel
  engine::Ref<engine::GameObject> summon;   // the holder of units
  engine::Ref<engine::GameObject> eff1, eff2;
  const engine::AudioClip* heal = nullptr;
  bool active = false;  // a dismissal has run since the panel opened

  void All();
  void Except();
  void close();
  engine::Routine Closing();

  void OnTriggerEnter(engine::Collider& other) override;

 private:
  void Finish(engine::GameObject* effect, bool all);
};

}  // namespace game
