// The labyrinth in the world scene: building the whole world scene (the town
// and all 45 areas), building one area's navigation when the hero enters it,
// and the entry from the map.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "bench/alloc_counter.h"
#include "bench/world_run.h"
#include "campaign/labyrinth/Labyrinth.h"
#include "campaign/map/MapScore.h"
#include "scenes/Scenes.h"
#include "state/SaveStore.h"
#include "platform/device/services.h"
#include "platform/runtime/engine.h"
#include "platform/ui/ui_system.h"
#include "platform/world/world_services.h"

namespace {

// Heap bytes in use.
long long HeapBytes() { return static_cast<long long>(mallinfo2().uordblks); }

// A world scene on a fresh save, without the title in front of it.
struct WorldScene {
  WorldScene() {
    engine::Services::Reset();
    char pattern[] = "/tmp/vq-bench-XXXXXX";
    dir = mkdtemp(pattern);
    engine::StoreOptions options;
    options.folder = dir;
    game::SaveStore::Close();
    game::SaveStore::Open(options);
    game::RegisterScenes(engine);
  }
  ~WorldScene() {
    game::SaveStore::Close();
    std::filesystem::remove_all(dir);
  }
  std::string dir;
  engine::Engine engine;
  engine::WorldServices world{engine};
  engine::UiSystem ui{engine};
};

void BM_WorldSceneBuild(benchmark::State& state) {
  WorldScene scene;
  const long long before = HeapBytes();
  scene.engine.LoadSceneNow(1);
  const long long first = HeapBytes() - before;
  long long allocations = 0;
  for (auto _ : state) {
    const long long count = bench::AllocationCount();
    scene.engine.LoadSceneNow(1);
    allocations = bench::AllocationCount() - count;
  }
  state.counters["objects"] = static_cast<double>(scene.engine.objectCount());
  state.counters["heap_MB"] = static_cast<double>(first) / (1024.0 * 1024.0);
  state.counters["allocations"] = static_cast<double>(allocations);
  state.counters["nav_tiles_at_load"] = scene.world.navigation.tileCount();
}
BENCHMARK(BM_WorldSceneBuild)->Unit(benchmark::kMillisecond);

// Building the navigation of one area, as its first entry does: area 0 (2
// rooms) and area 44 (6 rooms).
void BM_AreaNavigationBuild(benchmark::State& state) {
  WorldScene scene;
  scene.engine.LoadSceneNow(1);
  const std::string place = game::LabyrinthPlace(static_cast<int>(state.range(0)));
  const int before = scene.world.navigation.tileCount();
  for (auto _ : state) scene.world.navigation.BuildPlace(place);
  state.counters["tiles"] = scene.world.navigation.tileCount() - before;
}
BENCHMARK(BM_AreaNavigationBuild)->Arg(0)->Arg(44)->Unit(benchmark::kMillisecond);

// The entry from the map's popup into area 0 and the frames of its fade,
// back in the town between entries (one scene load per entry, not timed).
void BM_AreaEntry(benchmark::State& state) {
  bench::WorldRun run;
  if (!run.inWorld()) state.SkipWithError("the world did not load");
  engine::Engine& e = run.host().engine();
  for (auto _ : state) {
    game::MapScore& map = game::MapScore::Instance();
    map.page = 0;
    map.go = 0;
    map.Go(0);
    state.PauseTiming();
    e.LoadSceneNow(1);
    for (int i = 0; i < 10; ++i) run.host().Step(bench::WorldRun::kFrame);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_AreaEntry)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
