/*
 * Builds the text lines, buttons and pictures of the panels from the basic widget builders, and
 * hangs a TransUI with the English text on the label's own object.
 */
#include "campaign/PanelWidgets.h"

#include "core/language/TransUI.h"

namespace game::campaign_ui {

engine::Text& Line(engine::Engine& e, const char* name, engine::GameObject& parent, engine::Vec2 anchor,
                   engine::Vec2 size, float fontSize, std::string text, std::string english) {
  engine::Text& t = widgets::Label(e, "Text", widgets::Widget(e, name, parent, anchor, size), std::move(text), fontSize);
  // An empty English text means no TransUI at all, so the line keeps just the text it was given.
  if (!english.empty()) t.gameObject().AddComponent<TransUI>(std::move(english));
  return t;
}

engine::Button& Button(engine::Engine& e, const char* name, engine::GameObject& parent, engine::Vec2 anchor,
                       engine::Vec2 size, std::string korean, std::string english) {
  engine::Button& button = widgets::MakeButton(e, name, parent, anchor, size, std::move(korean));
  // ButtonLabel can yield null; the button is then returned without a translation.
  if (engine::Text* label = widgets::ButtonLabel(button)) label->gameObject().AddComponent<TransUI>(std::move(english));
  return button;
}

engine::Image& Picture(engine::Engine& e, const char* name, engine::GameObject& parent, engine::Vec2 anchor,
                       engine::Vec2 size, engine::Color color, engine::Vec2 position) {
  engine::GameObject& o = widgets::Widget(e, name, parent, anchor, size, position);
  engine::Image& image = o.AddComponent<engine::Image>();
  image.color = color;
  // A picture is no raycast target, so it doesn't take the taps meant for widgets around it.
  image.raycastTarget = false;
  return image;
}

}  // namespace game::campaign_ui
