// Speed of the headless game in the town: game seconds per wall second.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "app/game_host.h"
#include "platform/device/services.h"
#include "platform/runtime/log.h"
#include "platform/ui/ui_find.h"

namespace {

void BM_TownFrame(benchmark::State& state) {
  engine::Services::Reset();
  char pattern[] = "/tmp/vq-bench-XXXXXX";
  std::string dir = mkdtemp(pattern);
  app::Options options;
  options.headless = true;
  options.saveDir = dir;
  {
    app::GameHost host(options);
    host.Boot(false, nullptr);
    constexpr float kFrame = 1.0f / 60.0f;
    for (int i = 0; i < 30; ++i) host.Step(kFrame);
    engine::ui::Click(host.engine(), "StartBtn");
    for (int i = 0; i < 600; ++i) host.Step(kFrame);  // into the town, past its opening
    if (host.engine().activeScene() != 1) state.SkipWithError("the town did not load");
    for (auto _ : state) {
      host.BeginFrame();
      host.Step(kFrame);
    }
    state.counters["game_s_per_wall_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kFrame, benchmark::Counter::kIsRate);
    host.Quit();
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_TownFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
