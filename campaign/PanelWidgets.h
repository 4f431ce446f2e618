#pragma once
// Widget builders shared by the campaign's panels, on top of the game's
// widget builders (core/hud/Widgets.h), and the small null-safe setters the
// campaign's components use on their optional scene links.
#include <string>

#include "core/hud/Widgets.h"
#include "core/language/Texts.h"
#include "platform/ui/image.h"

namespace game::campaign_ui {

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

// Sets the text of a widget that may be unset.
inline void SetText(engine::Text* t, const std::string& text) {
  if (t) t->text = text;
}
// Child `index` of an object that may be unset, or null.
inline engine::GameObject* ChildOf(const engine::GameObject* o, int index) {
  if (!o || index < 0 || index >= o->transform.childCount()) return nullptr;
  return &o->transform.GetChild(index)->gameObject();
}

}  // namespace game::campaign_ui
