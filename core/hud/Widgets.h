#pragma once
// Small builders for the widgets that scenes and panels put together in
// code: a placed rectangle, a label, a button with its label, a panel.
#include <string>

#include "platform/runtime/engine.h"
#include "platform/runtime/math.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace game::widgets {

// An object under `parent` placed at `anchor` with `size` (reference pixels).
engine::GameObject& Widget(engine::Engine& e, const char* name, engine::GameObject& parent, engine::Vec2 anchor,
                           engine::Vec2 size, engine::Vec2 position = {});
// A text filling `parent`; it takes no taps.
engine::Text& Label(engine::Engine& e, const char* name, engine::GameObject& parent, std::string text,
                    float fontSize = 40);
// A button with a label as its first child.
engine::Button& MakeButton(engine::Engine& e, const char* name, engine::GameObject& parent, engine::Vec2 anchor,
                           engine::Vec2 size, std::string text);
// The label of a button made by MakeButton.
engine::Text* ButtonLabel(engine::Button& button);
// A dark panel of `size`, shown or hidden. A panel as large as the screen
// (or larger) fills it whatever its shape and is opaque: it covers what is
// behind it, and takes the taps meant for it.
engine::GameObject& Panel(engine::Engine& e, const char* name, engine::GameObject& parent, engine::Vec2 size,
                          bool shown);

// The reference screen.
inline constexpr engine::Vec2 kScreen{1080, 1920};

}  // namespace game::widgets
