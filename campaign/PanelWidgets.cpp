#include "campaign/PanelWidgets.h"

namespace game::campaign_ui {

engine::Text& Line(engine::Engine& e, const char* name, engine::GameObject& parent, engine::Vec2 anchor,
                   engine::Vec2 size, float fontSize, std::string text) {
  return widgets::Label(e, "Text", widgets::Widget(e, name, parent, anchor, size), std::move(text), fontSize);
}

engine::Image& Picture(engine::Engine& e, const char* name, engine::GameObject& parent, engine::Vec2 anchor,
                       engine::Vec2 size, engine::Color color, engine::Vec2 position) {
  engine::GameObject& o = widgets::Widget(e, name, parent, anchor, size, position);
  engine::Image& image = o.AddComponent<engine::Image>();
  image.color = color;
  image.raycastTarget = false;
  return image;
}

}  // namespace game::campaign_ui
