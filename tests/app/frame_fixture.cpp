/*
 * Draws one frame of a host into an SDL surface in memory, which outlives its renderer and serves
 * the pixel reads until the destructor frees it.
 */
#include "frame_fixture.h"

#include "app/renderer.h"

namespace app::testing {

Frame::Frame(GameHost& host, int w, int h) {
  surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
  Renderer renderer;
  renderer.Draw(r, host, w, h);
  SDL_RenderPresent(r);
  SDL_DestroyRenderer(r);
}

Frame::~Frame() { SDL_FreeSurface(surface); }

int Frame::Brightness(int x, int y) const {
  const Uint8* p = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
  return p[0] + p[1] + p[2];
}

int Frame::BrightIn(const engine::UiBox& box, int threshold) const {
  int count = 0;
  for (int y = static_cast<int>(box.y); y < static_cast<int>(box.yMax()); ++y) {
    for (int x = static_cast<int>(box.x); x < static_cast<int>(box.xMax()); ++x) {
      // Box rows count up from the bottom, surface rows down from the top: at height 700, y 0
      // reads row 699.
      if (Brightness(x, surface->h - 1 - y) > threshold) ++count;
    }
  }
  return count;
}

}  // namespace app::testing
