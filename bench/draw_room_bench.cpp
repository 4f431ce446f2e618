// Drawing the heaviest room: one frame of the window's renderer at the game's
// full 1080 x 1920, offscreen through SDL's software renderer (the screenshot
// path; no GPU here), with the art package's sprites and tiles: 30 enemies,
// 20 raised allies, 100 bullets with their trails, the hits, the bars, the
// damage numbers and the HUD. Only the drawing is timed, not the frame of the
// game before it. Reports the median and the 99th percentile.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "app/renderer.h"
#include "bench/heaviest_room.h"
#include "bench/world_run.h"
#include "platform/render/look.h"
#include "platform/runtime/log.h"

namespace {

void BM_DrawHeaviestRoom(benchmark::State& state) {
  engine::log::Capture quiet;
  const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
  bench::WorldRun run;
  app::GameHost& host = run.host();
  constexpr float kFrame = bench::WorldRun::kFrame;
  bench::HeaviestRoom room;
  if (!run.inWorld() || !room.Enter(host, kFrame)) {
    state.SkipWithError("no heaviest room");
    return;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* target = SDL_CreateSoftwareRenderer(surface);
  app::Renderer renderer;
  for (int i = 0; i < 60; ++i) {  // warm: the fight under way, textures loaded
    room.Step(host, kFrame);
    renderer.Draw(target, host, width, height);
  }
  std::vector<double> frames;
  for (auto _ : state) {
    room.Step(host, kFrame);
    const auto start = std::chrono::steady_clock::now();
    renderer.Draw(target, host, width, height);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(seconds);
    frames.push_back(seconds * 1e3);
  }
  std::sort(frames.begin(), frames.end());
  if (!frames.empty()) {
    state.counters["median_ms"] = frames[frames.size() / 2];
    state.counters["p99_ms"] = frames[std::min(frames.size() - 1, frames.size() * 99 / 100)];
  }
  int looks = 0;
  for (engine::Look* look : host.engine().FindObjectsOfType<engine::Look>()) looks += look->enabled() ? 1 : 0;
  state.counters["looks"] = looks;
  renderer.ReleaseTextures();
  SDL_DestroyRenderer(target);
  SDL_FreeSurface(surface);
}
BENCHMARK(BM_DrawHeaviestRoom)->Args({1080, 1920})->Args({540, 960})->Iterations(200)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
