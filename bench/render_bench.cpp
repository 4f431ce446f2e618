// Cost of drawing a frame's texts in the window's renderer: 60 texts (a HUD's
// worth of numbers and labels) drawn offscreen by SDL's software renderer,
// against the same frame without texts; with the heap allocations of a
// drawn frame.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <string>

#include "app/game_host.h"
#include "bench/alloc_counter.h"
#include "app/renderer.h"
#include "platform/runtime/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"

namespace {

void BM_DrawTexts(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const int changing = static_cast<int>(state.range(1));  // texts that change every frame
  const bool offscreen = state.range(2) != 0;  // placed off the picture: no pixels copied
  app::GameHost host(app::Options{});
  host.SetScreen(540, 960);
  engine::GameObject& canvas = host.engine().CreateObject("Canvas");
  canvas.AddComponent<engine::Canvas>();
  std::vector<engine::Text*> texts;
  for (int i = 0; i < count; ++i) {
    engine::GameObject& o = host.engine().CreateObject("Label", &canvas);
    const float y = offscreen ? -1.0f : 0.1f + 0.12f * static_cast<float>(i / 10);
    o.AddComponent<engine::UiRect>().Place({0.1f + 0.08f * static_cast<float>(i % 10), y}, {200, 60});
    auto& t = o.AddComponent<engine::Text>();
    t.fontSize = 36;
    t.SetText(i % 3 == 0 ? "<color=yellow>12,345</color> G" : "Lv. " + std::to_string(i));
    texts.push_back(&t);
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
  {
    app::Renderer renderer;
    if (app::Renderer::DefaultFont().empty()) state.SkipWithError("no font installed");
    int frame = 0;
    for (int i = 0; i < 3; ++i) renderer.Draw(r, host, 540, 960);  // the texts made once
    long long allocations = 0;
    for (auto _ : state) {
      for (int i = 0; i < changing; ++i) texts[static_cast<size_t>(i)]->SetText(std::to_string(frame * 7 + i));
      const long long before = bench::AllocationCount();
      renderer.Draw(r, host, 540, 960);
      allocations += bench::AllocationCount() - before;
      ++frame;
    }
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    renderer.ReleaseTextures();
  }
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(surface);
}
// No texts: the frame's own cost (clearing, the background); 60 texts that
// stay; 60 texts of which 5 change every frame (a timer, damage numbers);
// the same 60 placed off the picture, so that only making the texts counts.
BENCHMARK(BM_DrawTexts)
    ->Args({0, 0, 0})
    ->Args({60, 0, 0})
    ->Args({60, 5, 0})
    ->Args({60, 0, 1})
    ->Args({60, 5, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
