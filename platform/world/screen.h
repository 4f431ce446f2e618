#pragma once
// The size of the game's screen in pixels, as the window (or a test) sets it.
// Screen points are in pixels with the origin at the bottom-left.
namespace engine {

class Screen {
 public:
  static int width();
  static int height();
  // Sizes below 1 are refused with a warning.
  static void SetSize(int width, int height);
};

}  // namespace engine
