/*
 * Computes widget rectangles from the root canvas downwards. CanvasOf picks the root, CanvasArea
 * gives its area, and RectBelow applies RectIn at each level between the root and the object.
 * Results stay in the canvas's reference pixels until ScreenRectOf converts them to screen pixels.
 */
#include "platform/ui/ui_rect.h"

#include "platform/runtime/game_object.h"
#include "platform/ui/canvas.h"

namespace engine {

void UiRect::Stretch() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  sizeDelta = {0, 0};
  anchoredPosition = {0, 0};
}

void UiRect::Place(Vec2 anchor, Vec2 size, Vec2 position) {
  anchorMin = anchorMax = anchor;
  sizeDelta = size;
  anchoredPosition = position;
}

UiBox UiRect::RectIn(const UiBox& p) const {
  // In a parent of 1000 x 2000 at the origin, full stretch with sizeDelta (-100, -200) and a
  // centred pivot gives w = 900 and h = 1800; the pivot lands at (500, 1000), so the box starts at
  // (50, 100).
  Vec2 aMin{p.x + anchorMin.x * p.w, p.y + anchorMin.y * p.h};
  Vec2 aMax{p.x + anchorMax.x * p.w, p.y + anchorMax.y * p.h};
  float w = aMax.x - aMin.x + sizeDelta.x;
  float h = aMax.y - aMin.y + sizeDelta.y;
  // The pivot point is placed relative to the same fraction of the anchor area.
  float px = aMin.x + (aMax.x - aMin.x) * pivot.x + anchoredPosition.x;
  float py = aMin.y + (aMax.y - aMin.y) * pivot.y + anchoredPosition.y;
  return {px - pivot.x * w, py - pivot.y * h, w, h};
}

UiBox UiRect::ReferenceRect(const UiView& view) const {
  UiBox out;
  ReferenceRectOf(gameObject(), view, out);
  return out;
}

UiBox UiRect::ScreenRect(const UiView& view) const {
  UiBox out;
  ScreenRectOf(gameObject(), view, out);
  return out;
}

Canvas* CanvasOf(const GameObject& object) {
  Canvas* found = nullptr;
  for (const GameObject* o = &object; o; o = o->parent()) {
    // The climb does not stop at the first match: a higher enabled canvas replaces a lower one, so
    // the outermost wins.
    if (Canvas* c = o->GetComponent<Canvas>(); c && c->enabled()) found = c;
  }
  return found;
}

namespace {

// The area of a root canvas in its reference pixels.
bool CanvasArea(const Canvas& canvas, const UiView& view, UiBox& out) {
  if (!canvas.isWorldSpace()) {
    out = {0, 0, canvas.referenceResolution.x, canvas.referenceResolution.y};
    return true;
  }
  if (!view.worldToScreen) return false;
  std::optional<Vec2> screen = view.worldToScreen(canvas.transform().position());
  if (!screen) return false;
  Vec2 at = view.ToReference(*screen, canvas.referenceResolution);
  // Without a UiRect a world canvas is a zero-size box at its projected point. With one, only size
  // and pivot count; the world position stands in for the anchors.
  Vec2 size{0, 0};
  Vec2 pivot{0.5f, 0.5f};
  if (const UiRect* r = canvas.GetComponent<UiRect>()) {
    size = r->sizeDelta;
    pivot = r->pivot;
  }
  out = {at.x - pivot.x * size.x, at.y - pivot.y * size.y, size.x, size.y};
  return true;
}

bool RectBelow(const GameObject& object, const Canvas& root, const UiView& view, UiBox& out) {
  // The recursion ends here, so the root's own UiRect never goes through RectIn.
  if (&object == &root.gameObject()) return CanvasArea(root, view, out);
  const GameObject* parent = object.parent();
  if (!parent) return false;
  UiBox parentBox;
  if (!RectBelow(*parent, root, view, parentBox)) return false;
  const UiRect* r = object.GetComponent<UiRect>();
  out = r ? r->RectIn(parentBox) : parentBox;
  return true;
}

}  // namespace

bool ReferenceRectOf(const GameObject& object, const UiView& view, UiBox& out) {
  Canvas* root = CanvasOf(object);
  if (!root) return false;
  return RectBelow(object, *root, view, out);
}

bool ScreenRectOf(const GameObject& object, const UiView& view, UiBox& out) {
  Canvas* root = CanvasOf(object);
  if (!root) return false;
  UiBox ref;
  if (!RectBelow(object, *root, view, ref)) return false;
  out = view.BoxToScreen(ref, root->referenceResolution);
  return true;
}

}  // namespace engine
