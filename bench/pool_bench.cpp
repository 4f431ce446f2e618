// Spawn and return of a pooled copy with its lifetime component, on the
// authored pool list of the game world: a hit spark (PoolerBasic), a floating
// number (DmgText) and a notice toast (TextPool). Each iteration takes a copy
// (placed, switched on, its enable handler run) and switches it off (its
// return component queues it again). allocs_per_iter counts heap allocations
// in the timed loop once the pool is warm.
//
// Every 64 iterations (a busy fight frame's spawns), outside the timed part,
// one frame runs, as the game would between its spawns: the engine sweeps the
// cancelled delayed calls then.
#include <benchmark/benchmark.h>

#include "bench/alloc_counter.h"
#include "core/pool/ObjectPooler.h"
#include "core/pool/PoolList.h"
#include "platform/runtime/engine.h"
#include "scenes/Scenes.h"

namespace {

constexpr int kSpawnsPerFrame = 64;

// Gives the frame one due call, so the engine's call list is compacted.
class FrameTick : public engine::Component {
 public:
  static void Methods(engine::MethodTable& t) { t.Method("Noop", &FrameTick::Noop); }
  void Noop() {}
};

void SpawnAndReturn(benchmark::State& state, const char* tag) {
  engine::Engine e;
  engine::GameObject& root = e.CreateObject("ObjectPooler");
  game::ObjectPooler& pooler = root.AddComponent<game::ObjectPooler>();
  game::RegisterSubsystems();
  pooler.pools = game::PoolList::Load(e, game::PoolList::DefaultFile());
  FrameTick& tick = e.CreateObject("tick").AddComponent<FrameTick>();
  e.Step(0.02f);
  auto frame = [&] {
    tick.Invoke("Noop", 0);
    e.Step(0.02f);
  };
  // Warm: every copy of the tag used once, the engine's lists grown.
  for (int i = 0; i < 4096; ++i) game::ObjectPooler::SpawnFromPool(tag, engine::Vec3{})->SetActive(false);
  frame();

  const engine::Vec3 at{3, 0, 5};
  long long allocations = 0;
  long long iterations = 0;
  int sinceFrame = 0;
  for (auto _ : state) {
    const long long before = bench::AllocationCount();
    engine::GameObject* copy = game::ObjectPooler::SpawnFromPool(tag, at);
    copy->SetActive(false);
    allocations += bench::AllocationCount() - before;
    ++iterations;
    if (++sinceFrame == kSpawnsPerFrame) {
      state.PauseTiming();
      frame();
      sinceFrame = 0;
      state.ResumeTiming();
    }
  }
  state.counters["allocs_per_iter"] = static_cast<double>(allocations) / static_cast<double>(iterations);
  state.counters["copies"] = static_cast<double>(pooler.spawnObjects.size());
}

void BM_SpawnReturnHitSpark(benchmark::State& state) { SpawnAndReturn(state, "Hit"); }
void BM_SpawnReturnDamageNumber(benchmark::State& state) { SpawnAndReturn(state, "DmgTxt"); }
void BM_SpawnReturnToast(benchmark::State& state) { SpawnAndReturn(state, "ItemText"); }

BENCHMARK(BM_SpawnReturnHitSpark);
BENCHMARK(BM_SpawnReturnDamageNumber);
BENCHMARK(BM_SpawnReturnToast);

}  // namespace
