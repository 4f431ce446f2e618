#pragma once
// Small builders for the widgets that scenes and panels put together in
// code: a placed rectangle, a label, a button with its label, a panel; the
// panels' bilingual lines and buttons, plain pictures, and the null-safe
// setters components use on their optional scene links.
#include <string>

#include "core/language/Texts.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/math.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/list_layout.h"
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

// ---- the panels' widgets ----

// The popups and the finish panel cover what lies under them.
inline constexpr engine::Color kPopupColor{0.06f, 0.06f, 0.09f, 0.97f};

// A text in a placed rectangle of its own (the rectangle is named `name`,
// the text "Text"). With an English twin, `text` is the Korean one and the
// English shows in English mode.
engine::Text& Line(engine::Engine& e, const char* name, engine::GameObject& parent, engine::Vec2 anchor,
                   engine::Vec2 size, float fontSize, std::string text = "", std::string english = "");
// A button whose label reads `korean`, or `english` in English mode.
engine::Button& Button(engine::Engine& e, const char* name, engine::GameObject& parent, engine::Vec2 anchor,
                       engine::Vec2 size, std::string korean, std::string english);
// The same with a text of the texts table.
inline engine::Text& Line(engine::Engine& e, const char* name, engine::GameObject& parent, engine::Vec2 anchor,
                          engine::Vec2 size, float fontSize, const TextPair& text) {
  return Line(e, name, parent, anchor, size, fontSize, text.ko, text.en);
}
inline engine::Button& Button(engine::Engine& e, const char* name, engine::GameObject& parent, engine::Vec2 anchor,
                              engine::Vec2 size, const TextPair& label) {
  return Button(e, name, parent, anchor, size, label.ko, label.en);
}
// A plain picture that takes no taps.
engine::Image& Picture(engine::Engine& e, const char* name, engine::GameObject& parent, engine::Vec2 anchor,
                       engine::Vec2 size, engine::Color color, engine::Vec2 position = {});

// A widget drawn as the picture `sprite`, untinted, shown or hidden: the
// frames and boxes of the panels.
engine::GameObject& Framed(engine::Engine& e, const char* name, engine::GameObject& parent, engine::Vec2 anchor,
                           engine::Vec2 size, const char* sprite, bool shown = true);
// A hidden panel over the whole screen in the hub's frame ("hub.frame"), on
// a canvas of its own (`canvasName`) drawn at `sortOrder`.
engine::GameObject& ScreenFrame(engine::Engine& e, const char* canvasName, const char* name, int sortOrder);
// `button` with its label at `font` points.
engine::Button& Small(engine::Button& button, float font = 30);

// A grade badge: a framed picture (its sprite "GradeS" ... "GradeD", or
// "GradeNone") with the grade's letter on it, so the grade reads even where
// the picture is a plain frame.
engine::Image& GradeBadge(engine::Engine& e, const char* name, engine::GameObject& parent, engine::Vec2 anchor,
                          engine::Vec2 size, engine::Vec2 position = {});
// Shows `sprite` on a badge made by GradeBadge, its letter with it.
void ShowGrade(engine::Image* badge, const std::string& sprite);

// The name floating over a drop lying in the field ("Label"): a small world
// canvas that is its own text.
engine::Text& DropName(engine::Engine& e, engine::GameObject& drop);

// What a scrolling list is built into: the content that scrolls inside its
// view, and the layout that places the entries added to it.
struct Scrolling {
  engine::GameObject& content;
  engine::ListLayout& layout;
};
// Makes `view` (a widget with an image that takes the drags) scroll a list of
// rows, each as wide as the view, from its top ("Content").
Scrolling ScrollRows(engine::Engine& e, engine::GameObject& view, engine::Vec2 padding, engine::Vec2 spacing);
// Makes `view` scroll a grid of `columns` cells of `cell`, `gap` apart and
// centred across `width`, from its top left ("Cells").
Scrolling ScrollGrid(engine::Engine& e, engine::GameObject& view, int columns, engine::Vec2 cell, float gap,
                     float width = 1040);

// Sets the text of a widget that may be unset.
inline void SetText(engine::Text* t, const std::string& text) {
  if (t) t->text = text;
}
// Child `index` of an object that may be unset, or null.
inline engine::GameObject* ChildOf(const engine::GameObject* o, int index) {
  if (!o || index < 0 || index >= o->transform.childCount()) return nullptr;
  return &o->transform.GetChild(index)->gameObject();
}

}  // namespace game::widgets
