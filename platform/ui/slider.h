#pragma once
// A slider: a value between minValue and maxValue (always kept inside), set by
// code or by pressing and dragging along the slider's rectangle. Changes call
// onValueChanged with the new value. The optional fill and handle rectangles
// are moved to show the value.
#include <functional>
#include <vector>

#include "platform/runtime/ref.h"
#include "platform/ui/selectable.h"

namespace engine {

class UiRect;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable {
 public:
  SliderDirection direction = SliderDirection::LeftToRight;
  bool wholeNumbers = false;
  std::vector<std::function<void(float)>> onValueChanged;
  // Stretched from the start of the slider to the value.
  Ref<UiRect> fillRect;
  // Placed at the value (its anchors along the slider).
  Ref<UiRect> handleRect;

  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  // Sets the range (swapped when given the wrong way round) and keeps the
  // value inside it, telling listeners when that moved it.
  void SetRange(float min, float max);
  float value() const { return value_; }
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  // 0 at min, 1 at max (0 when the range is empty).
  float normalizedValue() const;
  void SetNormalizedValue(float t);

  bool HandlesDrag() const override { return true; }
  void OnPointerDown(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  void OnCopied(const CopyMap& map) override;

 protected:
  void OnEnable() override { UpdateVisuals(); }

 private:
  float Sanitize(float v) const;
  void Set(float v, bool notify);
  void SetFromPointer(Vec2 screenPoint);
  void UpdateVisuals();

  float min_ = 0;
  float max_ = 1;
  float value_ = 0;
};

}  // namespace engine
