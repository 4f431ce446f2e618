/*
 * Turns the camera's letterbox, given as fractions of the screen, into pixels.
 */
#include "platform/ui/letterbox.h"

#include "platform/world/camera.h"

namespace engine {

UiBox LetterboxViewport(float screenWidth, float screenHeight) {
  // Negated so that NaN fails too.
  if (!(screenWidth > 0) || !(screenHeight > 0)) return {};
  ViewportRect r = Camera::Letterbox(screenWidth, screenHeight);
  return {r.x * screenWidth, r.y * screenHeight, r.width * screenWidth, r.height * screenHeight};
}

}  // namespace engine
