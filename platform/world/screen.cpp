/*
 * Holds one process-wide screen size, 1080 by 1920 until set; a size with either side below 1
 * leaves both values as they were.
 */
#include "platform/world/screen.h"

#include <string>

#include "platform/runtime/log.h"

namespace engine {
namespace {
int g_width = 1080;
int g_height = 1920;
}  // namespace

int Screen::width() { return g_width; }
int Screen::height() { return g_height; }

void Screen::SetSize(int width, int height) {
  if (width < 1 || height < 1) {
    log::Warning("screen size " + std::to_string(width) + "x" + std::to_string(height) + " refused");
    return;
  }
  g_width = width;
  g_height = height;
}

}  // namespace engine
