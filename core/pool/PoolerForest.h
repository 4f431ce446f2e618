#pragma once
// Return component of a pooled object whose user switches it off (forest
// shots, objects that end on impact): no lifetime of its own.
#include "platform/runtime/component.h"

namespace game {

class PoolerForest : public engine::Component {
 public:
  void OnDisable() override;
};

}  // namespace game
