#pragma once
// Arranges the active children of its object (entries with a UiRect) from the
// top-left: one under the other, side by side, or in a grid of equal cells.
// It drives the entries' anchors and pivot (top-left), their positions, and in
// a grid their size; with fitContent it also sizes its own rectangle along the
// list so that a scroll view knows how far it reaches. Runs every frame after
// the updates, and at once through Apply().
#include "platform/runtime/component.h"
#include "platform/runtime/math.h"

namespace engine {

enum class ListAxis { Vertical, Horizontal, Grid };

class ListLayout : public Component {
 public:
  ListAxis axis = ListAxis::Vertical;
  Vec2 padding{0, 0};  // left, top
  Vec2 spacing{0, 0};  // between columns, between rows
  Vec2 cellSize{100, 100};  // grid only
  int columns = 0;          // grid: 0 fits as many as the width holds
  bool fitContent = true;

  void Apply();

  void LateUpdate() override { Apply(); }
};

}  // namespace engine
