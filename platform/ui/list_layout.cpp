/*
 * Places the entries one after another and then fits the list's own rectangle to them. Apply
 * collects the active children, works out the cells per row for a grid, walks a cursor along the
 * axis, and keeps in extent where the last entry ends. It reads each entry's current size, except
 * in a grid, which sets it.
 */
#include "platform/ui/list_layout.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/runtime/game_object.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_system.h"

namespace engine {

void ListLayout::Apply() {
  std::vector<UiRect*> entries;
  for (GameObject* child : gameObject().children()) {
    if (!child->activeSelf() || child->destroyPending()) continue;
    if (UiRect* r = child->GetComponent<UiRect>()) entries.push_back(r);
  }
  UiRect* own = GetComponent<UiRect>();
  UiBox box;
  // Without a place on screen (no canvas above, a world canvas off screen)
  // the own size is unknown and is left as it is.
  bool placed = own && ReferenceRectOf(gameObject(), CurrentView(), box);

  int perRow = 1;
  if (axis == ListAxis::Grid) {
    perRow = columns;
    if (perRow <= 0) {
      float step = cellSize.x + spacing.x;
      // N cells need only N - 1 gaps, so one spacing is added to the width: 320 wide with cells of
      // 100 and gaps of 10 gives 330 / 110 = 3.
      perRow = step > 0 ? static_cast<int>(std::floor((box.w - padding.x + spacing.x) / step)) : 1;
    }
    perRow = std::max(perRow, 1);
  }

  float cursor = axis == ListAxis::Horizontal ? padding.x : padding.y;
  float extent = cursor;
  for (size_t i = 0; i < entries.size(); ++i) {
    UiRect& r = *entries[i];
    r.anchorMin = r.anchorMax = {0, 1};
    r.pivot = {0, 1};
    switch (axis) {
      case ListAxis::Vertical:
        r.anchoredPosition = {padding.x, -cursor};
        // The end of the entry without the gap after it, so no spacing trails the list.
        extent = cursor + r.sizeDelta.y;
        cursor = extent + spacing.y;
        break;
      case ListAxis::Horizontal:
        r.anchoredPosition = {cursor, -padding.y};
        extent = cursor + r.sizeDelta.x;
        cursor = extent + spacing.x;
        break;
      case ListAxis::Grid: {
        // With 3 per row, entry 4 lands in row 1, column 1.
        int row = static_cast<int>(i) / perRow;
        int col = static_cast<int>(i) % perRow;
        r.sizeDelta = cellSize;
        r.anchoredPosition = {padding.x + col * (cellSize.x + spacing.x), -(padding.y + row * (cellSize.y + spacing.y))};
        extent = padding.y + row * (cellSize.y + spacing.y) + cellSize.y;
        break;
      }
    }
  }
  if (!fitContent || !placed) return;
  if (axis == ListAxis::Horizontal) {
    own->sizeDelta.x += extent - box.w;
  } else {
    // Adds only the difference, so a list that already fits stays unchanged.
    own->sizeDelta.y += extent - box.h;
  }
}

}  // namespace engine
