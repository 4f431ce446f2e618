// Raised units fighting in the town: N units of every class (kinds 0 to 19:
// zombies, mages, golems, mage golems and captains) round the hero against
// three enemies in a room set before him in the town's square, with
// everything else the town runs (see fight_room.h: the dead are replaced,
// the hero and the units kept alive, and the benchmark fails when the fight
// stood still or a unit stopped). Reports the heap allocations per frame.
#include <benchmark/benchmark.h>

#include "bench/fight_room.h"

namespace {

void BM_RaisedUnitsOfEveryClassFightingInTown(benchmark::State& state) {
  bench::FightRoom::Setup setup;
  setup.enemies = 3;
  setup.allies = static_cast<int>(state.range(0));
  setup.allyKinds = 20;
  setup.shots = 0;
  setup.area0 = false;
  bench::TimeRoom(state, setup);
}
BENCHMARK(BM_RaisedUnitsOfEveryClassFightingInTown)
    ->ArgName("units")
    ->Arg(10)
    ->Arg(40)
    ->Iterations(bench::Frames(1200))
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
