#pragma once
// An axis-aligned rectangle of the UI: origin bottom-left, y up, in reference
// pixels or in screen pixels depending on where it comes from.
#include "platform/runtime/math.h"

namespace engine {

struct UiBox {
  float x = 0, y = 0, w = 0, h = 0;

  constexpr float xMax() const { return x + w; }
  constexpr float yMax() const { return y + h; }
  constexpr Vec2 min() const { return {x, y}; }
  constexpr Vec2 max() const { return {x + w, y + h}; }
  constexpr Vec2 size() const { return {w, h}; }
  constexpr Vec2 center() const { return {x + w * 0.5f, y + h * 0.5f}; }
  // Edges included, so a tap on a shared border hits the topmost widget.
  constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
  // The overlap of two boxes (zero size when they do not meet).
  UiBox Intersect(const UiBox& o) const {
    float x0 = x > o.x ? x : o.x;
    float y0 = y > o.y ? y : o.y;
    float x1 = xMax() < o.xMax() ? xMax() : o.xMax();
    float y1 = yMax() < o.yMax() ? yMax() : o.yMax();
    return {x0, y0, x1 > x0 ? x1 - x0 : 0, y1 > y0 ? y1 - y0 : 0};
  }
  constexpr bool operator==(const UiBox&) const = default;
};

}  // namespace engine
