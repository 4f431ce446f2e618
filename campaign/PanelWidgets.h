#pragma once
// The campaign's panels build with the game's widget builders
// (core/hud/Widgets.h: bilingual lines and buttons, pictures, the popup
// colour, the null-safe setters) under the campaign's own names.
#include "core/hud/Widgets.h"

namespace game::campaign_ui {

using widgets::Button;
using widgets::ChildOf;
using widgets::kPopupColor;
using widgets::Line;
using widgets::Picture;
using widgets::SetText;

}  // namespace game::campaign_ui
