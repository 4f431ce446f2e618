// The heaviest fight of the game: 30 enemies, 20 raised allies and 100 of the
// hero's bullets in one authored room (the first room of area 0, entered from
// the stage map), with everything the world runs each frame: the machines,
// agents, bodies and contacts, the bars and the damage numbers. Reports the
// median and the 99th percentile of the frame and the allocations per frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench/alloc_counter.h"
#include "bench/heaviest_room.h"
#include "bench/world_run.h"
#include "hero/PlayerTargeting.h"
#include "platform/runtime/log.h"

namespace {

void BM_HeaviestRoom(benchmark::State& state) {
  engine::log::Capture quiet;
  bench::WorldRun run;
  app::GameHost& host = run.host();
  constexpr float kFrame = bench::WorldRun::kFrame;
  if (!run.inWorld()) state.SkipWithError("the world did not load");
  bench::HeaviestRoom room;
  if (!room.Enter(host, kFrame)) {
    state.SkipWithError("area 0 has no room");
    return;
  }
  for (int i = 0; i < 120; ++i) room.Step(host, kFrame);  // warm: the pools, the fight under way
  std::vector<double> frames;
  frames.reserve(4096);
  const long long before = bench::AllocationCount();
  for (auto _ : state) {
    bench::HeaviestRoom::Sustain();
    const auto start = std::chrono::steady_clock::now();
    room.Refill();
    host.BeginFrame();
    host.Step(kFrame);
    frames.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
  }
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(bench::AllocationCount() - before), benchmark::Counter::kAvgIterations);
  std::sort(frames.begin(), frames.end());
  if (!frames.empty()) {
    state.counters["median_us"] = frames[frames.size() / 2];
    state.counters["p99_us"] = frames[std::min(frames.size() - 1, frames.size() * 99 / 100)];
  }
  state.counters["enemies_left"] = static_cast<double>(game::PlayerTargeting::Instance().MonsterList.size());
}
BENCHMARK(BM_HeaviestRoom)->Iterations(1200)->Unit(benchmark::kMicrosecond);

}  // namespace
