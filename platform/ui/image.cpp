/*
 * Keeps the fill amount within 0..1, with NaN counted as 0.
 */
#include "platform/ui/image.h"

#include <cmath>

namespace engine {

void Image::SetFillAmount(float amount) { fillAmount_ = std::isnan(amount) ? 0.0f : Clamp01(amount); }

}  // namespace engine
