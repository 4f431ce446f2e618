/*
 * Keeps a value inside its range and shows it through the fill and handle anchors. Each change,
 * whether from code, a press, a drag or a new range, goes through Set, which sanitizes the value,
 * updates the visuals and then calls the listeners if the value differs.
 */
#include "platform/ui/slider.h"

#include <cmath>
#include <utility>

#include "platform/runtime/game_object.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_system.h"

namespace engine {

namespace {
bool Vertical(SliderDirection d) { return d == SliderDirection::BottomToTop || d == SliderDirection::TopToBottom; }
bool Reversed(SliderDirection d) { return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom; }
}  // namespace

void Slider::SetRange(float min, float max) {
  if (min > max) std::swap(min, max);
  min_ = min;
  max_ = max;
  Set(value_, true);
}

float Slider::Sanitize(float v) const {
  if (std::isnan(v)) v = min_;
  // The clamp comes after the rounding, so the range wins: in 0..2.5 a 2.6 rounds to 3 and ends as
  // 2.5.
  if (wholeNumbers) v = std::round(v);
  return Clamp(v, min_, max_);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::Set(float v, bool notify) {
  float clean = Sanitize(v);
  bool changed = clean != value_;
  value_ = clean;
  UpdateVisuals();
  if (!changed || !notify) return;
  // Runs over a copy, so a handler may change the list.
  std::vector<std::function<void(float)>> handlers = onValueChanged;
  for (auto& h : handlers) {
    if (h) h(value_);
  }
}

// The test avoids dividing by zero when min equals max.
float Slider::normalizedValue() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f; }

void Slider::SetNormalizedValue(float t) { SetValue(min_ + (max_ - min_) * Clamp01(t)); }

void Slider::UpdateVisuals() {
  float t = normalizedValue();
  bool vertical = Vertical(direction);
  bool reversed = Reversed(direction);
  if (UiRect* fill = fillRect.get()) {
    Vec2 lo{0, 0}, hi{1, 1};
    float& a = vertical ? lo.y : lo.x;
    float& b = vertical ? hi.y : hi.x;
    if (reversed) {
      // Reversed, the fill grows from the far end: t = 0.3 covers 0.7 to 1.
      a = 1 - t;
    } else {
      b = t;
    }
    fill->anchorMin = lo;
    fill->anchorMax = hi;
  }
  if (UiRect* handle = handleRect.get()) {
    float at = reversed ? 1 - t : t;
    Vec2 lo{0, 0}, hi{1, 1};
    if (vertical) {
      lo.y = hi.y = at;
    } else {
      // Equal anchors along the slider pin the handle to one point; across it, they span the full
      // size.
      lo.x = hi.x = at;
    }
    handle->anchorMin = lo;
    handle->anchorMax = hi;
  }
}

void Slider::SetFromPointer(Vec2 p) {
  UiBox box;
  if (!ScreenRectOf(gameObject(), CurrentView(), box)) return;
  bool vertical = Vertical(direction);
  float length = vertical ? box.h : box.w;
  if (length <= 0) return;
  // For a box at x = 100, 200 wide, a press at 150 gives 0.25, or 0.75 when reversed. A drag past
  // the ends is clamped in SetNormalizedValue.
  float t = vertical ? (p.y - box.y) / length : (p.x - box.x) / length;
  if (Reversed(direction)) t = 1 - t;
  SetNormalizedValue(t);
}

void Slider::OnPointerDown(const PointerEvent& e) {
  if (IsUsable()) SetFromPointer(e.position);
}

void Slider::OnCopied(const CopyMap& map) {
  map.Remap(fillRect);
  map.Remap(handleRect);
}

void Slider::OnDrag(const PointerEvent& e) {
  if (IsUsable()) SetFromPointer(e.position);
}

}  // namespace engine
