// Spawn and return of a pooled copy with its lifetime component, on the
// authored pool list of the game world: a hit spark (PoolerBasic), a floating
// number (DmgText) and a notice toast (TextPool). Each iteration takes a copy
// (placed, switched on, its enable handler run) and switches it off (its
// return component queues it again). allocs_per_iter counts heap allocations
// in the timed loop once the pool is warm.
//
// Every 64 iterations (a busy fight frame's spawns), outside the timed part,
// one frame runs, so that the engine drops the cancelled delayed calls as it
// does in the game: cancelling a copy's calls scans the engine's pending
// calls, which is most of a spark's cost.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "core/ObjectPooler.h"
#include "core/PoolList.h"
#include "platform/runtime/engine.h"

namespace {

constexpr int kSpawnsPerFrame = 64;
std::atomic<long long> g_allocations{0};

}  // namespace

// Counting replacement of the global allocator (malloc underneath).
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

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
    const long long before = g_allocations.load(std::memory_order_relaxed);
    engine::GameObject* copy = game::ObjectPooler::SpawnFromPool(tag, at);
    copy->SetActive(false);
    allocations += g_allocations.load(std::memory_order_relaxed) - before;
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
