#pragma once
// A round mark or figure on the ground (keepers, quest marks, effects) as the
// campaign's builders place them: a disc look under `parent`.
#include <string>

#include "platform/runtime/engine.h"
#include "platform/runtime/math.h"

namespace game::campaign_ui {

// Marks draw over figures (order 6 above 5).
inline constexpr int kFigureOrder = 5, kMarkOrder = 6;

engine::GameObject& Disc(engine::Engine& e, const std::string& name, engine::GameObject* parent, engine::Vec3 local,
                         engine::Color color, float width, int order = kMarkOrder);

}  // namespace game::campaign_ui
