#pragma once
// Finding widgets and operating them the way a player would; for tests,
// scripts and tools.
//
//   auto* start = engine::ui::FindWidget<engine::Button>(engine, "Canvas/Panel/StartBtn");
//   engine::ui::Click(*start);                       // or:
//   engine::ui::TapAt(engine, engine::ui::ScreenPointOf(start->gameObject()));
//   engine::ui::TextOf(engine, "Canvas/Panel/Msg");  // the plain text shown
#include <string>
#include <string_view>

#include "platform/runtime/engine.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/math.h"

namespace engine {

class Button;

namespace ui {

// "Root/Child/Grandchild": a path from an active root object (inactive
// objects below it are found too, so hidden panels can be reached); a name
// without '/' is the first active object of that name anywhere. If no root
// matches the path's first name, the path is tried below every active object
// of that name. nullptr when nothing matches.
GameObject* FindWidget(const Engine& engine, std::string_view pathOrName);

template <class T>
T* FindWidget(const Engine& engine, std::string_view pathOrName) {
  GameObject* o = FindWidget(engine, pathOrName);
  return o ? o->GetComponent<T>() : nullptr;
}

// Presses the button as a tap would: it becomes the selected element and its
// handlers run. False when it is not usable (nothing happens then).
bool Click(Button& button);
// Finds the button and clicks it; false when missing or not usable.
bool Click(const Engine& engine, std::string_view pathOrName);

// The centre of an object's rectangle on screen (through the current UI
// system's view); the origin when it has none.
Vec2 ScreenPointOf(const GameObject& object);

// A tap with one finger at a screen point through the UI system's input: a
// frame begins, the finger goes down, one frame runs, the next frame begins
// and runs with the finger up. So a button under the point is clicked before this returns.
void TapAt(Engine& engine, Vec2 screenPoint, float frameDelta = 1.0f / 60.0f);
// Taps the centre of the widget at the path; false (no tap) when it is
// missing or not on screen (hidden, or a world canvas that cannot be placed).
bool TapWidget(Engine& engine, std::string_view pathOrName, float frameDelta = 1.0f / 60.0f);

// The plain text (tags removed) of the Text on the object at the path; empty
// when there is none.
std::string TextOf(const Engine& engine, std::string_view pathOrName);

}  // namespace ui
}  // namespace engine
