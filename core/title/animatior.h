#pragma once
// An empty component that some scene objects carry; it does nothing.
#include "platform/runtime/component.h"

namespace game {

class animatior : public engine::Component {};

}  // namespace game
