/*
 * Maps points and boxes between a canvas's reference pixels and screen pixels; SetScreen stores
 * the letterboxed viewport, and the conversions derive their scale and origin from it on each
 * call.
 */
#include "platform/ui/ui_view.h"

#include <algorithm>

#include "platform/ui/letterbox.h"

namespace engine {

void UiView::SetScreen(float width, float height) {
  screenWidth = width;
  screenHeight = height;
  viewport = LetterboxViewport(width, height);
}

float UiView::Scale(Vec2 ref) const {
  // Written as negations so that a NaN size is refused too.
  if (!(ref.x > 0) || !(ref.y > 0)) return 0;
  return std::min(viewport.w / ref.x, viewport.h / ref.y);
}

Vec2 UiView::Origin(Vec2 ref) const {
  float s = Scale(ref);
  // A 1000x1000 reference in a 1080x1920 viewport at (0, 0) scales by 1.08 and starts at (0, 420).
  return {viewport.x + (viewport.w - ref.x * s) * 0.5f, viewport.y + (viewport.h - ref.y * s) * 0.5f};
}

Vec2 UiView::ToScreen(Vec2 p, Vec2 ref) const { return Origin(ref) + p * Scale(ref); }

Vec2 UiView::ToReference(Vec2 p, Vec2 ref) const {
  float s = Scale(ref);
  if (s <= 0) return {};
  Vec2 d = p - Origin(ref);
  return {d.x / s, d.y / s};
}

UiBox UiView::BoxToScreen(const UiBox& b, Vec2 ref) const {
  float s = Scale(ref);
  Vec2 o = ToScreen(b.min(), ref);
  return {o.x, o.y, b.w * s, b.h * s};
}

}  // namespace engine
