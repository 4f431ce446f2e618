#pragma once
// A scrolling list: `content` (a child rectangle, usually with a ListLayout
// arranging its entries) moves inside this object's rectangle, the viewport,
// when dragged or by code, along the axes switched on. Everything below the
// scroll view is cut off at the viewport's edges, for drawing and for taps.
// Scrolling keeps the content within reach: it never moves further than its
// edges allow, and content smaller than the viewport rests at its top (or
// left). After the updates of each frame a content that changed size (a list
// rebuilt shorter) is moved back within reach the same way.
// A drag starting on a button in the list scrolls instead of clicking once
// the finger has moved UiSystem::kDragThreshold pixels.
#include <vector>

#include "platform/runtime/ref.h"
#include "platform/ui/pointer_target.h"
#include "platform/ui/ui_box.h"

namespace engine {

class GameObject;
class UiRect;

class ScrollView : public PointerTarget {
 public:
  Ref<UiRect> content;
  bool horizontal = false;
  bool vertical = true;

  // The active entries of the list (content's children), in order.
  std::vector<GameObject*> Items() const;
  // Copies a template under content as the last entry and lays the list out.
  GameObject& AddItem(const GameObject& original);
  // Destroys every entry (at the end of the frame).
  void ClearItems();

  // Moves the content by `delta` reference pixels, kept within reach.
  void ScrollBy(Vec2 delta);
  // 1 shows the top of the content, 0 its bottom.
  float verticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float t);
  // 0 shows the left of the content, 1 its right.
  float horizontalNormalizedPosition() const;
  void SetHorizontalNormalizedPosition(float t);

  bool HandlesDrag() const override { return true; }
  void OnDrag(const PointerEvent& e) override;
  void OnCopied(const CopyMap& map) override;
  void LateUpdate() override;

 private:
  bool Boxes(UiBox& viewport, UiBox& contentBox) const;
};

}  // namespace engine
