#pragma once
// A frame of the game host rendered into memory by the window's renderer,
// for pixel checks.
#include <SDL.h>

#include "app/game_host.h"
#include "platform/ui/ui_box.h"

namespace app::testing {

struct Frame {
  SDL_Surface* surface = nullptr;
  Frame(GameHost& host, int w, int h);
  ~Frame();
  Frame(const Frame&) = delete;
  Frame& operator=(const Frame&) = delete;
  // Pixel at (x, y) counted from the top-left, as brightness 0..765.
  int Brightness(int x, int y) const;
  // How many pixels of a box (screen pixels, origin bottom-left) are bright.
  int BrightIn(const engine::UiBox& box, int threshold = 500) const;
};

}  // namespace app::testing
