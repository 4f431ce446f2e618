// The grave's summon altar with the whole world running: a batch of 20 units
// summoned at once (the kind's unit template copied 20 times under the holder,
// each switched on with its recipe, the command charged, the notices, the
// pages refreshed), and the heaviest room of the game fought by 20 units the
// altar summoned against the last zone's enemies (see fight_room.h). Each
// benchmark fails instead of reporting when what it timed did not happen.
//
//   BM_SummonBatchOfTwenty/kind:K          one batch of 20 of kind K a run
//   BM_Area0RoomWithTwentySummonedAllies   30 enemies of kinds 40 to 43, 20 summoned
//                                          units (10 of kind 41, 10 of kind 43), 100 shots
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "army/altar/Summon.h"
#include "bench/fight_room.h"
#include "bench/world_run.h"
#include "hero/UnitHolder.h"
#include "platform/runtime/log.h"
#include "state/GameState.h"
#include "state/SaveStore.h"

namespace {

game::Summon* Altar(app::GameHost& host) { return host.engine().FindObjectOfType<game::Summon>(true); }

// One batch of `count` units of `kind` from the altar's first slot, with the
// command to cover exactly them; the units it placed.
std::vector<engine::GameObject*> Batch(game::Summon& altar, int kind, int count) {
  game::State().labyrinth.oldScore[static_cast<size_t>(kind)] = 5;
  altar.current[0] = kind;
  game::PlayerRecord& player = game::State().player;
  player.currentControl = game::Summon::CostOf(kind) * static_cast<float>(count) + 0.01f;
  engine::GameObject* holder = game::UnitHolder();
  const int before = holder ? holder->transform.childCount() : 0;
  altar.SummonAll(0);
  std::vector<engine::GameObject*> units;
  for (int i = before; holder && i < holder->transform.childCount(); ++i) {
    engine::Transform& group = *holder->transform.GetChild(i);
    if (group.childCount() > 0 && group.GetChild(0)->gameObject().activeInHierarchy()) {
      units.push_back(&group.GetChild(0)->gameObject());
    }
  }
  return units;
}

void BM_SummonBatchOfTwenty(benchmark::State& state) {
  engine::log::Capture quiet;
  bench::WorldRun run;
  app::GameHost& host = run.host();
  game::Summon* altar = run.inWorld() ? Altar(host) : nullptr;
  if (altar == nullptr) {
    state.SkipWithError("no altar in the world");
    return;
  }
  const int kind = static_cast<int>(state.range(0));
  // The save store's first write of a run opens its file's journal (about
  // 10 ms, whoever writes first); a player has saved long before he summons.
  game::SaveStore::Flush();
  std::vector<double> micros;
  double first = -1;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const std::vector<engine::GameObject*> units = Batch(*altar, kind, 20);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(seconds);
    if (first < 0) first = seconds * 1e6;
    micros.push_back(seconds * 1e6);
    if (units.size() != 20 || game::State().player.currentControl > 1) {
      state.SkipWithError(("the batch placed " + std::to_string(units.size()) + " units").c_str());
      return;
    }
    // The units fight for a frame, then go, so that every batch starts alike.
    host.Step(bench::WorldRun::kFrame);
    for (engine::GameObject* unit : units) {
      if (game::RaisedUnit* u = game::UnitOf(*unit); !u || u->setFin != 1) {
        state.SkipWithError("a summoned unit did not start");
        return;
      }
      host.engine().Destroy(unit->parent());
    }
    host.Step(bench::WorldRun::kFrame);
  }
  std::sort(micros.begin(), micros.end());
  state.counters["median_us"] = micros[micros.size() / 2];
  state.counters["max_us"] = micros.back();
  state.counters["first_us"] = first;  // the kind's template made too
}
BENCHMARK(BM_SummonBatchOfTwenty)
    ->ArgName("kind")
    ->Arg(0)
    ->Arg(43)
    ->Iterations(bench::Frames(200))
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

void BM_Area0RoomWithTwentySummonedAllies(benchmark::State& state) {
  bench::FightRoom::Setup setup;
  setup.enemies = 30;
  setup.allies = 20;
  setup.shots = 100;
  setup.mortal = 3;
  setup.enemyKinds = {40, 41, 42, 43};
  setup.summon = [](app::GameHost& host) {
    std::vector<engine::GameObject*> units;
    game::Summon* altar = Altar(host);
    if (altar == nullptr) return units;
    for (int kind : {41, 43}) {
      const std::vector<engine::GameObject*> batch = Batch(*altar, kind, 10);
      units.insert(units.end(), batch.begin(), batch.end());
    }
    return units;
  };
  bench::TimeRoom(state, setup);
}
BENCHMARK(BM_Area0RoomWithTwentySummonedAllies)
    ->Iterations(bench::Frames(1200))
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
