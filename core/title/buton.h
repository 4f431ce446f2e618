#pragma once
// An empty component that some buttons carry; it does nothing.
#include "platform/runtime/component.h"

namespace game {

class buton : public engine::Component {};

}  // namespace game
