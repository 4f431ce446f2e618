#pragma once
// The hit-point bar slot of a ranged unit's template. It shows nothing: a
// raised unit's hit points are not drawn.
#include "platform/runtime/component.h"

namespace game {

class RevivedMageHpBar : public engine::Component {};

}  // namespace game
