/*
 * Moves the content rectangle inside the viewport. Dragging, the normalized setters and the
 * per-frame correction all end in ScrollBy, which alone changes the position and keeps it within
 * reach. Boxes supplies both rectangles in reference pixels; while either has no place on screen,
 * or there is no content, scrolling does nothing.
 */
#include "platform/ui/scroll_view.h"

#include "platform/runtime/engine.h"
#include "platform/runtime/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/list_layout.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_system.h"

namespace engine {

std::vector<GameObject*> ScrollView::Items() const {
  std::vector<GameObject*> out;
  if (UiRect* c = content.get()) {
    for (GameObject* child : c->gameObject().children()) {
      if (child->activeSelf() && !child->destroyPending()) out.push_back(child);
    }
  }
  return out;
}

GameObject& ScrollView::AddItem(const GameObject& original) {
  // Without content the item goes under the scroll view's own object.
  GameObject* parent = content ? &content->gameObject() : &gameObject();
  GameObject& item = engine().Instantiate(original, parent);
  if (ListLayout* layout = parent->GetComponent<ListLayout>()) layout->Apply();
  return item;
}

void ScrollView::ClearItems() {
  if (UiRect* c = content.get()) {
    for (GameObject* child : c->gameObject().children()) engine().Destroy(child);
  }
}

bool ScrollView::Boxes(UiBox& viewport, UiBox& contentBox) const {
  UiRect* c = content.get();
  if (!c) return false;
  const UiView& view = CurrentView();
  return ReferenceRectOf(gameObject(), view, viewport) && ReferenceRectOf(c->gameObject(), view, contentBox);
}

void ScrollView::ScrollBy(Vec2 delta) {
  UiBox vp, c;
  if (!Boxes(vp, c)) return;
  Vec2 d{0, 0};
  if (horizontal) {
    // Left edge within [viewport right - width, viewport left]; small content rests at the left.
    float lo = c.w > vp.w ? vp.xMax() - c.xMax() : vp.x - c.x;
    float hi = vp.x - c.x;
    d.x = Clamp(delta.x, lo, hi);
  }
  if (vertical) {
    // lo brings the top edges together, hi the bottom edges. With a viewport from 0 to 100 and
    // content from -150 to 100, the content may move up by 0 to 150.
    float lo = vp.yMax() - c.yMax();
    float hi = c.h > vp.h ? vp.y - c.y : lo;  // small content rests at the top
    d.y = Clamp(delta.y, lo, hi);
  }
  content->anchoredPosition = content->anchoredPosition + d;
}

float ScrollView::verticalNormalizedPosition() const {
  UiBox vp, c;
  if (!Boxes(vp, c) || c.h <= vp.h) return 1;
  // With the viewport at 0, 100 high, and content 250 high, a content bottom of -150 gives 1 and a
  // bottom of 0 gives 0.
  return Clamp01((vp.y - c.y) / (c.h - vp.h));
}

void ScrollView::SetVerticalNormalizedPosition(float t) {
  UiBox vp, c;
  if (!Boxes(vp, c)) return;
  // The inverse of the getter: the content bottom that t asks for, from which the distance to move
  // follows.
  float want = vp.y - Clamp01(t) * (c.h - vp.h);
  ScrollBy({0, c.h > vp.h ? want - c.y : 0.0f});
}

float ScrollView::horizontalNormalizedPosition() const {
  UiBox vp, c;
  if (!Boxes(vp, c) || c.w <= vp.w) return 0;
  return Clamp01((vp.x - c.x) / (c.w - vp.w));
}

void ScrollView::SetHorizontalNormalizedPosition(float t) {
  UiBox vp, c;
  if (!Boxes(vp, c)) return;
  float want = vp.x - Clamp01(t) * (c.w - vp.w);
  ScrollBy({c.w > vp.w ? want - c.x : 0.0f, 0});
}

void ScrollView::OnCopied(const CopyMap& map) { map.Remap(content); }

void ScrollView::LateUpdate() {
  UiRect* c = content.get();
  if (!c) return;
  // The content's own layout may come later in the frame: size it first.
  if (ListLayout* layout = c->GetComponent<ListLayout>(); layout && layout->isActiveAndEnabled()) layout->Apply();
  // A zero move still pulls back content that is out of reach, because the clamp limits then
  // exclude zero.
  ScrollBy({0, 0});
}

void ScrollView::OnDrag(const PointerEvent& e) {
  Canvas* canvas = CanvasOf(gameObject());
  if (!canvas) return;
  float scale = CurrentView().Scale(canvas->referenceResolution);
  if (scale <= 0) return;
  // The pointer moves in screen pixels, the content in reference pixels: at scale 0.5 a drag of 10
  // moves it by 20.
  ScrollBy(e.delta * (1.0f / scale));
}

}  // namespace engine
