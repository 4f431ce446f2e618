#include "platform/ui/letterbox.h"

namespace engine {

UiBox LetterboxViewport(float screenWidth, float screenHeight, float aspect) {
  if (!(screenWidth > 0) || !(screenHeight > 0) || !(aspect > 0)) return {};
  float w = screenWidth;
  float h = screenWidth / aspect;
  if (h > screenHeight) {  // too tall: bars left and right
    h = screenHeight;
    w = screenHeight * aspect;
  }
  return {(screenWidth - w) * 0.5f, (screenHeight - h) * 0.5f, w, h};
}

}  // namespace engine
