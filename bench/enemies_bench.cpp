// A fight in the town: 30 enemies (area 0's melee and ranged kinds
// alternating, from SpawnEnemy) in a room set before the hero in the town's
// square, and 20 raised units of the army's own groups fighting them with
// their state machines and agents; one frame of the whole game world at a
// time (see fight_room.h: the dead are replaced, the hero and the units kept
// alive, and the benchmark fails when the fight stood still).
#include <benchmark/benchmark.h>

#include "bench/fight_room.h"

namespace {

void BM_TownSquare30Enemies20RaisedAllies(benchmark::State& state) {
  bench::FightRoom::Setup setup;
  setup.enemies = 30;
  setup.allies = 20;
  setup.shots = 0;
  setup.area0 = false;
  bench::TimeRoom(state, setup);
}
BENCHMARK(BM_TownSquare30Enemies20RaisedAllies)
    ->Iterations(bench::Frames(1200))
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
