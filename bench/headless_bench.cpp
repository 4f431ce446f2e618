// Speed of the headless game in the town: game seconds per wall second.
#include <benchmark/benchmark.h>

#include "app/game_host.h"
#include "bench/world_run.h"
#include "platform/runtime/log.h"

namespace {

void BM_TownFrame(benchmark::State& state) {
  bench::WorldRun run;
  app::GameHost& host = run.host();
  constexpr float kFrame = bench::WorldRun::kFrame;
  if (!run.inWorld()) state.SkipWithError("the town did not load");
  for (auto _ : state) {
    host.BeginFrame();
    host.Step(kFrame);
  }
  state.counters["game_s_per_wall_s"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kFrame, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TownFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
