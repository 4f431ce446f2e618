#pragma once
// Clips everything below its object to its object's rectangle: drawn parts
// outside are cut off and taps outside miss them (scroll view viewports).
#include "platform/runtime/component.h"

namespace engine {

class Mask : public Component {};

}  // namespace engine
