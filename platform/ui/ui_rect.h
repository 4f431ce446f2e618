#pragma once
// The placement of a widget inside its parent's rectangle.
//
// Anchors are fractions of the parent rectangle (0,0 bottom-left, 1,1
// top-right). With anchorMin == anchorMax the widget has the size sizeDelta
// and its pivot sits anchoredPosition away from that anchor point; with
// anchors apart the widget stretches with the parent and sizeDelta is added
// to the stretched size (negative values inset it). The pivot (fractions of
// the widget's own size) is the point placed by anchoredPosition.
//
// An object below a canvas without a UiRect takes its parent's rectangle.
// All values are in reference pixels (1080 x 1920 for the screen canvas).
#include "platform/runtime/component.h"
#include "platform/runtime/math.h"
#include "platform/ui/ui_box.h"
#include "platform/ui/ui_view.h"

namespace engine {

class Canvas;

class UiRect : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 sizeDelta{100, 100};
  Vec2 anchoredPosition{};

  // Fills the parent: anchors (0,0)-(1,1), no inset.
  void Stretch();
  // Fixed size at one anchor point.
  void Place(Vec2 anchor, Vec2 size, Vec2 position = {});

  // This rectangle inside a parent rectangle (same units).
  UiBox RectIn(const UiBox& parent) const;

  // In the canvas's reference pixels, and in screen pixels. An object that is
  // not below a canvas, or a world canvas that cannot be placed, gives an
  // empty box.
  UiBox ReferenceRect(const UiView& view) const;
  UiBox ScreenRect(const UiView& view) const;
};

// The canvas an object belongs to: the outermost enabled canvas on it or above
// it; nullptr when there is none.
Canvas* CanvasOf(const GameObject& object);
// The rectangle of any object below a canvas, in that canvas's reference
// pixels; false when it has none (no canvas, or a world canvas off screen).
bool ReferenceRectOf(const GameObject& object, const UiView& view, UiBox& out);
bool ScreenRectOf(const GameObject& object, const UiView& view, UiBox& out);

}  // namespace engine
