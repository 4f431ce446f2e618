// Costs of the engine runtime: a steady frame, messages by name, routine
// resumes and object churn. Heap allocations are counted per iteration.
#include <benchmark/benchmark.h>

#include "bench/alloc_counter.h"
#include "platform/runtime/engine.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Spinner : engine::Component {
  float angle = 0;
  int ticks = 0;
  void Update() override { angle += 1.0f; }
  void Tick() { ++ticks; }
  engine::Routine Loop() {
    for (;;) co_await engine::WaitSeconds(0.15f);
  }
  static void Methods(engine::MethodTable& t) { t.Method("Tick", &Spinner::Tick); }
};

void BM_SteadyFrame(benchmark::State& state) {
  engine::Engine e;
  for (int i = 0; i < 2000; ++i) {
    auto& s = e.CreateObject("O").AddComponent<Spinner>();
    if (i < 1000) s.StartRoutine(s.Loop());
    if (i < 500) s.InvokeRepeating("Tick", 0.1f, 0.1f);
  }
  for (int i = 0; i < 120; ++i) e.Step(kFrame);  // warm up buffers
  long before = bench::AllocationCount();
  for (auto _ : state) e.Step(kFrame);
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_SteadyFrame)->Unit(benchmark::kMicrosecond);

struct Receiver : engine::Component {
  int hits = 0;
  virtual void Hit() { ++hits; }
  static void Methods(engine::MethodTable& t) { t.Method("Hit", &Receiver::Hit); }
};
struct Bystander : engine::Component {
  int other = 0;
  void Other() { ++other; }
  static void Methods(engine::MethodTable& t) { t.Method("Other", &Bystander::Other); }
};

void BM_MessageByName(benchmark::State& state) {
  engine::Engine e;
  engine::GameObject& o = e.CreateObject("Enemy");
  for (int i = 0; i < 4; ++i) o.AddComponent<Bystander>();
  o.AddComponent<Receiver>();
  static const engine::Name kHit("Hit");
  for (auto _ : state) benchmark::DoNotOptimize(o.SendMessage(kHit));
}
BENCHMARK(BM_MessageByName);

// The baseline: a virtual call the compiler cannot turn into a direct one
// (g++ would otherwise guess the target and inline it, which no real caller
// of a handler gets).
__attribute__((noinline, optimize("no-devirtualize", "no-devirtualize-speculatively"))) void CallHit(Receiver* r) {
  r->Hit();
}

void BM_DirectVirtualCall(benchmark::State& state) {
  engine::Engine e;
  Receiver& r = e.CreateObject("Enemy").AddComponent<Receiver>();
  Receiver* volatile target = &r;
  for (auto _ : state) {
    CallHit(target);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_DirectVirtualCall);

struct Resumer : engine::Component {
  engine::Routine Loop() {
    for (;;) co_await engine::NextFrame();
  }
};

void BM_RoutineResume(benchmark::State& state) {
  engine::Engine e;
  constexpr int kRoutines = 1000;
  auto& r = e.CreateObject("R").AddComponent<Resumer>();
  for (int i = 0; i < kRoutines; ++i) r.StartRoutine(r.Loop());
  e.Step(kFrame);
  for (auto _ : state) e.routines().RunFrame(), ++e.time().frameCount;
  state.SetItemsProcessed(state.iterations() * kRoutines);
}
BENCHMARK(BM_RoutineResume)->Unit(benchmark::kMicrosecond);

// The enemies' state loop: a routine started by name starts the state's own
// routine by name and waits for it, over and over.
struct Unit : engine::Component {
  int states = 0;
  engine::Routine Think() {
    for (;;) {
      engine::RoutineHandle h = StartRoutine(kState);
      if (!h.valid()) co_return;  // refused: the unit is going away
      co_await engine::WaitRoutine(h);
      ++states;
    }
  }
  engine::Routine State() {
    co_await engine::WaitSeconds(0.1f);
    co_await engine::NextFrame();
  }
  static inline const engine::Name kState{"State"};
  static void Methods(engine::MethodTable& t) {
    t.Routine("Think", &Unit::Think);
    t.Routine("State", &Unit::State);
  }
};

void BM_UnitStateLoops(benchmark::State& state) {
  engine::Engine e;
  const int units = static_cast<int>(state.range(0));
  for (int i = 0; i < units; ++i) e.CreateObject("Unit").AddComponent<Unit>().StartRoutine("Think");
  for (int i = 0; i < 120; ++i) e.Step(kFrame);  // warm up pools and buffers
  long before = bench::AllocationCount();
  for (auto _ : state) e.Step(kFrame);
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_UnitStateLoops)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Switching an object with routines off and on again (stops them all).
void BM_SwitchOffWithRoutines(benchmark::State& state) {
  engine::Engine e;
  engine::GameObject& o = e.CreateObject("Unit");
  auto& r = o.AddComponent<Resumer>();
  long before = bench::AllocationCount();
  for (auto _ : state) {
    for (int i = 0; i < 8; ++i) r.StartRoutine(r.Loop());
    o.SetActive(false);
    o.SetActive(true);
  }
  state.counters["allocs/iter"] =
      benchmark::Counter(static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_SwitchOffWithRoutines)->Unit(benchmark::kMicrosecond);

void BM_CreateSwitchDestroy(benchmark::State& state) {
  engine::Engine e;
  for (auto _ : state) {
    engine::GameObject& o = e.CreateObject("Churn");
    o.AddComponent<Spinner>();
    o.SetActive(false);
    o.SetActive(true);
    e.Destroy(&o);
    e.Step(kFrame);
  }
}
BENCHMARK(BM_CreateSwitchDestroy)->Unit(benchmark::kMicrosecond);

}  // namespace
