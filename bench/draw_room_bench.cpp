// Drawing the heaviest room while it fights (fight_room.h: area 0's first
// room with 30 enemies, 20 raised units and 100 of the hero's bullets): one
// frame of the window's renderer at the game's full 1080 x 1920 and at the
// window's 540 x 960, offscreen through SDL's software renderer (the
// screenshot path; no GPU here), with the art package's sprites and tiles,
// trails, hits, bars, damage numbers and the HUD. Only the drawing is timed,
// not the frame of the game before it. Reports the median and the 99th
// percentile; fails when the fight it drew stood still.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "app/renderer.h"
#include "bench/fight_room.h"
#include "bench/world_run.h"
#include "platform/render/look.h"
#include "platform/runtime/log.h"

namespace {

void BM_DrawArea0Room30Enemies20Allies100Shots(benchmark::State& state) {
  engine::log::Capture quiet;
  const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
  bench::WorldRun run;
  app::GameHost& host = run.host();
  bench::FightRoom room;
  bench::FightRoom::Setup setup;
  setup.mortal = 3;  // as the heaviest room's benchmark
  std::string why = run.inWorld() ? "" : "the world did not load";
  if (why.empty() && !room.Enter(host, setup, why) && why.empty()) why = "no room";
  if (!why.empty()) {
    state.SkipWithError(why.c_str());
    return;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* target = SDL_CreateSoftwareRenderer(surface);
  app::Renderer renderer;
  for (int i = 0; i < 60; ++i) {  // warm: the fight under way, textures loaded
    room.FrameUntimed();
    room.Between(0);
    renderer.Draw(target, host, width, height);
  }
  room.BeginTimed();
  std::vector<double> frames;
  for (auto _ : state) {
    room.FrameUntimed();
    room.Between(0);
    const auto start = std::chrono::steady_clock::now();
    renderer.Draw(target, host, width, height);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(seconds);
    frames.push_back(seconds * 1e3);
  }
  why = room.Check();
  if (!why.empty()) {
    state.SkipWithError(why.c_str());
    return;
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
BENCHMARK(BM_DrawArea0Room30Enemies20Allies100Shots)->ArgNames({"width", "height"})->Args({1080, 1920})->Args({540, 960})->Iterations(200)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
