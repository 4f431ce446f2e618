// Fights in the first room of area 0 with the whole world running (see
// fight_room.h): the heaviest room of the game, and how a frame grows with
// the bodies in one room, half enemies and half raised units or enemies
// alone. Each frame is timed alone; every benchmark fails instead of
// reporting when the world it timed stood still.
//
//   BM_Area0Room/enemies:30/allies:20/shots:100/mortal:3   the heaviest room
//   BM_Area0Growth/mixed/bodies:N                 N/2 enemies, N/2 raised units, 10 shots
//   BM_Area0Growth/enemies/bodies:N               N enemies, 10 shots
//   BM_Area0GrowthFit/mixed, .../enemies          the fit of the medians above:
//                                                 t = a + b N, and the exponent k of t ~ N^k
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bench/fight_room.h"

namespace {

// Medians of the growth runs by kind of room: bodies -> microseconds.
std::map<std::string, std::map<int, double>>& Growth() {
  static std::map<std::string, std::map<int, double>> medians;
  return medians;
}

// Three of the thirty fight to the death at a time: a steady fight with a
// death now and then, not one that turns over its enemies every second.
void BM_Area0Room(benchmark::State& state) {
  bench::FightRoom::Setup setup;
  setup.enemies = static_cast<int>(state.range(0));
  setup.allies = static_cast<int>(state.range(1));
  setup.shots = static_cast<int>(state.range(2));
  setup.mortal = static_cast<int>(state.range(3));
  bench::TimeRoom(state, setup);
}
BENCHMARK(BM_Area0Room)
    ->ArgNames({"enemies", "allies", "shots", "mortal"})
    ->Args({30, 20, 100, 3})
    ->Iterations(bench::Frames(1200))
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// The hero's bullets in flight in every room of the table, whatever its size:
// enough to keep the enemies dying now and then, not so many that a room of
// ten turns over its enemies every second.
constexpr int kGrowthShots = 10;

void Grow(benchmark::State& state, bool mixed) {
  const int bodies = static_cast<int>(state.range(0));
  bench::FightRoom::Setup setup;
  setup.enemies = mixed ? bodies / 2 : bodies;
  setup.allies = mixed ? bodies - bodies / 2 : 0;
  setup.shots = kGrowthShots;
  const double median = bench::TimeRoom(state, setup);
  if (median > 0) Growth()[mixed ? "mixed" : "enemies"][bodies] = median;
}
void BM_Area0Growth_mixed(benchmark::State& state) { Grow(state, true); }
void BM_Area0Growth_enemies(benchmark::State& state) { Grow(state, false); }
BENCHMARK(BM_Area0Growth_mixed)
    ->Name("BM_Area0Growth/mixed")
    ->ArgName("bodies")
    ->Arg(10)->Arg(50)->Arg(100)->Arg(200)
    ->Iterations(bench::Frames(600))
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Area0Growth_enemies)
    ->Name("BM_Area0Growth/enemies")
    ->ArgName("bodies")
    ->Arg(10)->Arg(50)->Arg(100)->Arg(200)
    ->Iterations(bench::Frames(600))
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// The least-squares line t = a + b N through the medians, and the exponent
// k of t ~ N^k: over all sizes (log-log fit) and between the last two.
void Fit(benchmark::State& state, const char* kind) {
  for (auto _ : state) {
  }
  const std::map<int, double>& points = Growth()[kind];
  if (points.size() < 2) {
    state.SkipWithError("run the growth benchmarks of this kind first (in the same program)");
    return;
  }
  double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0, lx = 0, ly = 0, lxx = 0, lxy = 0;
  for (const auto& [bodies, us] : points) {
    const double x = bodies, y = us;
    n += 1;
    sx += x, sy += y, sxx += x * x, sxy += x * y;
    lx += std::log(x), ly += std::log(y), lxx += std::log(x) * std::log(x), lxy += std::log(x) * std::log(y);
  }
  const double b = (n * sxy - sx * sy) / (n * sxx - sx * sx), a = (sy - b * sx) / n;
  const double k = (n * lxy - lx * ly) / (n * lxx - lx * lx);
  const auto last = points.rbegin(), before = std::next(last);
  const double kLast = std::log(last->second / before->second) / std::log(double(last->first) / before->first);
  state.counters["a_us"] = a;
  state.counters["b_us_per_body"] = b;
  state.counters["exponent"] = k;
  state.counters["exponent_last"] = kLast;
  std::fprintf(stderr, "%s: t = %.1f us + %.2f us x N; t ~ N^%.2f (N^%.2f from %d to %d)\n", kind, a, b, k, kLast,
               before->first, last->first);
}
void BM_Area0GrowthFit_mixed(benchmark::State& state) { Fit(state, "mixed"); }
void BM_Area0GrowthFit_enemies(benchmark::State& state) { Fit(state, "enemies"); }
BENCHMARK(BM_Area0GrowthFit_mixed)->Name("BM_Area0GrowthFit/mixed")->Iterations(1);
BENCHMARK(BM_Area0GrowthFit_enemies)->Name("BM_Area0GrowthFit/enemies")->Iterations(1);

}  // namespace
