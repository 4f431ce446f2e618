/*
 * Builds pieces of UI in code, the larger ones out of the smaller: MakeButton uses Widget and
 * Label, Button adds a translation component to that, and GradeBadge puts a letter on a Picture.
 * Later changes find a part by its position, not its name, so a button's label and a badge's
 * letter must stay child 0. The scrolling helpers share ScrollContent, which hangs the content
 * from the view's top and gives it a layout.
 */
#include "core/hud/Widgets.h"

#include "core/language/TransUI.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/ui_rect.h"

namespace game::widgets {

using engine::GameObject;
using engine::Vec2;

GameObject& Widget(engine::Engine& e, const char* name, GameObject& parent, Vec2 anchor, Vec2 size, Vec2 position) {
  GameObject& o = e.CreateObject(name, &parent);
  o.AddComponent<engine::UiRect>().Place(anchor, size, position);
  return o;
}

engine::Text& Label(engine::Engine& e, const char* name, GameObject& parent, std::string text, float fontSize) {
  GameObject& o = e.CreateObject(name, &parent);
  o.AddComponent<engine::UiRect>().Stretch();
  engine::Text& t = o.AddComponent<engine::Text>();
  t.text = std::move(text);
  t.fontSize = fontSize;
  // The text covers its whole parent, so it must not take pointer hits meant for the button behind
  // it.
  t.raycastTarget = false;
  return t;
}

engine::Button& MakeButton(engine::Engine& e, const char* name, GameObject& parent, Vec2 anchor, Vec2 size,
                           std::string text) {
  GameObject& o = Widget(e, name, parent, anchor, size);
  o.AddComponent<engine::Image>().color = {0.2f, 0.2f, 0.25f, 0.9f};
  engine::Button& b = o.AddComponent<engine::Button>();
  // Has to be the button's first child, because ButtonLabel looks only there.
  Label(e, "Label", o, std::move(text));
  return b;
}

// Null when the button has no child or its first child carries no Text; the callers here test for
// that.
engine::Text* ButtonLabel(engine::Button& button) {
  engine::Transform& t = button.gameObject().transform;
  return t.childCount() > 0 ? t.GetChild(0)->gameObject().GetComponent<engine::Text>() : nullptr;
}

GameObject& Panel(engine::Engine& e, const char* name, GameObject& parent, Vec2 size, bool shown) {
  // Both sides must reach the screen size. A panel of full width but half height is still a
  // centred window with its given size.
  const bool fullScreen = size.x >= kScreen.x && size.y >= kScreen.y;
  GameObject& o = e.CreateObject(name, &parent);
  engine::UiRect& rect = o.AddComponent<engine::UiRect>();
  if (fullScreen) {
    rect.Stretch();
  } else {
    rect.Place({0.5f, 0.5f}, size);
  }
  // Opaque enough that nothing under a window (the HUD, the world's signs)
  // shows through its texts.
  o.AddComponent<engine::Image>().color = fullScreen ? engine::Color{0.04f, 0.04f, 0.06f, 1} : engine::Color{0, 0, 0, 0.95f};
  o.SetActive(shown);
  return o;
}

engine::Text& Line(engine::Engine& e, const char* name, engine::GameObject& parent, engine::Vec2 anchor,
                   engine::Vec2 size, float fontSize, std::string text, std::string english) {
  // Two objects are made: the outer one has the name and the placement, the inner "Text" one fills
  // it and holds the words. The returned text therefore belongs to the child, so hiding its object
  // leaves the named one active.
  engine::Text& t = Label(e, "Text", Widget(e, name, parent, anchor, size), std::move(text), fontSize);
  // An empty `english` marks a text that gets no translation component, such as a number.
  if (!english.empty()) t.gameObject().AddComponent<TransUI>(std::move(english));
  return t;
}

engine::Button& Button(engine::Engine& e, const char* name, engine::GameObject& parent, engine::Vec2 anchor,
                       engine::Vec2 size, std::string korean, std::string english) {
  engine::Button& button = MakeButton(e, name, parent, anchor, size, std::move(korean));
  // Unlike Line, this adds the translation component even when `english` is empty.
  if (engine::Text* label = ButtonLabel(button)) label->gameObject().AddComponent<TransUI>(std::move(english));
  return button;
}

engine::Image& Picture(engine::Engine& e, const char* name, engine::GameObject& parent, engine::Vec2 anchor,
                       engine::Vec2 size, engine::Color color, engine::Vec2 position) {
  engine::GameObject& o = Widget(e, name, parent, anchor, size, position);
  engine::Image& image = o.AddComponent<engine::Image>();
  image.color = color;
  image.raycastTarget = false;
  return image;
}

engine::Image& GradeBadge(engine::Engine& e, const char* name, engine::GameObject& parent, engine::Vec2 anchor,
                          engine::Vec2 size, engine::Vec2 position) {
  engine::Image& badge = Picture(e, name, parent, anchor, size, engine::Color::White(), position);
  // The letter scales with the badge: a height of 50 gives a font size of 31.
  engine::Text& letter = Label(e, "Letter", badge.gameObject(), "", size.y * 0.62f);
  letter.color = {1, 0.95f, 0.8f, 1};
  return badge;
}

void ShowGrade(engine::Image* badge, const std::string& sprite) {
  if (!badge) return;
  badge->sprite = sprite;
  // "GradeS" shows S; "GradeNone" nothing.
  constexpr std::string_view kPrefix = "Grade";
  std::string letter = sprite.starts_with(kPrefix) ? sprite.substr(kPrefix.size()) : "";
  // Only a rest of exactly one character counts as a grade. "GradeNone" leaves "None", which is
  // cleared, and a sprite without the prefix gives an empty letter from the start. The empty
  // string is still written below, so a reused badge does not keep its former letter.
  if (letter.size() != 1) letter.clear();
  if (engine::GameObject* child = ChildOf(&badge->gameObject(), 0)) SetText(child->GetComponent<engine::Text>(), letter);
}

engine::GameObject& Framed(engine::Engine& e, const char* name, engine::GameObject& parent, engine::Vec2 anchor,
                           engine::Vec2 size, const char* sprite, bool shown) {
  engine::GameObject& o = Widget(e, name, parent, anchor, size);
  engine::Image& image = o.AddComponent<engine::Image>();
  image.sprite = sprite;
  image.color = {1, 1, 1, 1};
  o.SetActive(shown);
  return o;
}

// Hands back the same button, so the call can be wrapped round the one that creates it.
engine::Button& Small(engine::Button& button, float font) {
  if (engine::Text* label = ButtonLabel(button)) label->fontSize = font;
  return button;
}

// Returns the panel, not the canvas. The panel starts hidden while its canvas stays active, so the
// caller shows the screen by activating the panel.
engine::GameObject& ScreenFrame(engine::Engine& e, const char* canvasName, const char* name, int sortOrder) {
  engine::GameObject& canvas = e.CreateObject(canvasName);
  canvas.AddComponent<engine::Canvas>().sortOrder = sortOrder;
  canvas.AddComponent<engine::UiRect>().Stretch();
  engine::GameObject& panel = Framed(e, name, canvas, {0.5f, 0.5f}, kScreen, "hub.frame", false);
  // Framed gave the panel the fixed reference size; stretching makes it follow the canvas instead.
  if (engine::UiRect* rect = panel.GetComponent<engine::UiRect>()) rect->Stretch();
  return panel;
}

engine::Text& DropName(engine::Engine& e, engine::GameObject& drop) {
  engine::GameObject& label = e.CreateObject("Label", &drop);
  // Set in the drop's own frame, so the name moves along with the drop.
  label.transform.SetLocalPosition({0, 1.4f, 0});
  engine::Canvas& canvas = label.AddComponent<engine::Canvas>();
  canvas.renderMode = engine::CanvasMode::WorldSpace;
  canvas.sortOrder = 9;
  label.AddComponent<engine::UiRect>().Place({0.5f, 0.5f}, {420, 60});
  engine::Text& text = label.AddComponent<engine::Text>();
  text.fontSize = 34;
  text.raycastTarget = false;
  return text;
}

namespace {
// A scroll view's content, hung from the view's top: across the whole view
// (`width` 0), or `width` wide from its top left; the layout on it sizes it
// to what it holds.
Scrolling ScrollContent(engine::Engine& e, engine::GameObject& view, const char* name, float width) {
  engine::ScrollView& scroll = view.AddComponent<engine::ScrollView>();
  engine::GameObject& content = e.CreateObject(name, &view);
  engine::UiRect& rect = content.AddComponent<engine::UiRect>();
  // Across, the x anchors are 0 and 1, so a sizeDelta of 0 means exactly the view's width.
  // Otherwise both are 0 and sizeDelta.x is the width itself.
  const bool across = width == 0;
  rect.anchorMin = {0, 1};
  rect.anchorMax = {across ? 1.0f : 0.0f, 1};
  // The pivot sits on the top edge, so the content grows downwards as the layout adds height.
  rect.pivot = {across ? 0.5f : 0.0f, 1};
  rect.sizeDelta = {width, 0};
  scroll.content = &rect;
  return {content, content.AddComponent<engine::ListLayout>()};
}
}  // namespace

Scrolling ScrollRows(engine::Engine& e, engine::GameObject& view, engine::Vec2 padding, engine::Vec2 spacing) {
  Scrolling rows = ScrollContent(e, view, "Content", 0);
  rows.layout.padding = padding;
  rows.layout.spacing = spacing;
  return rows;
}

Scrolling ScrollGrid(engine::Engine& e, engine::GameObject& view, int columns, engine::Vec2 cell, float gap,
                     float width) {
  Scrolling grid = ScrollContent(e, view, "Cells", width);
  engine::ListLayout& layout = grid.layout;
  layout.axis = engine::ListAxis::Grid;
  layout.columns = columns;
  layout.cellSize = cell;
  layout.spacing = {gap, gap};
  const float count = static_cast<float>(columns);
  // Splits the width left over by the cells and the gaps between them, which centres the grid:
  // width 500 with 4 columns of 110 and a gap of 10 leaves (500 - 440 - 30) / 2 = 15 on the left.
  // `width` must be the real width, as 0 would make this padding negative.
  layout.padding = {(width - count * cell.x - (count - 1) * gap) / 2, gap};
  return grid;
}

}  // namespace game::widgets
