#pragma once
// A picture widget: a sprite by name tinted by `color` (alpha included),
// optionally filled only in part (cooldown dials, bars).
#include <string>

#include "platform/ui/graphic.h"

namespace engine {

enum class FillMethod { None, Horizontal, Vertical, Radial };

class Image : public Graphic {
 public:
  std::string sprite;  // empty: a plain rectangle of `color`
  FillMethod fillMethod = FillMethod::None;
  // 0..1, the drawn part; only with a fill method. Stored clamped.
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);

 private:
  float fillAmount_ = 1;
};

}  // namespace engine
