#pragma once
// The town's spirit stations, the egg altars and the spirit shop: the panel
// named `panel` opens 1.3 s after the look at the station's keeper.
#include <string>

#include "platform/runtime/component.h"

namespace game {

class ElementStation : public engine::Component {
 public:
  static void Methods(engine::MethodTable& t);

  std::string panel;
  void First();

  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
