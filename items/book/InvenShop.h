#pragma once
// The collection book's station in the town: the hero walking in turns the
// camera to it and opens the book 1.3 s later; its mark shows while an entry
// of the book can be claimed.
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/ref.h"
#include "platform/world/collider.h"

namespace game {

class InvenShop : public engine::Component {
 public:
  static void Methods(engine::MethodTable& t);

  static constexpr float kFirstDelay = 1.3f;

  engine::Ref<engine::GameObject> soul;   // the book's panel
  engine::Ref<engine::GameObject> alarm;  // the station's mark

  // Opens the book on the page last opened.
  void First();

  void OnEnable() override;
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
