// The program's boot: the settings, every shipped table loaded and checked,
// and the title built on a fresh save (what a start costs before the first
// frame); the table check alone, and each of its entries.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "app/art.h"
#include "app/game_host.h"
#include "state/SaveStore.h"
#include "platform/device/services.h"
#include "platform/ui/ui_find.h"
#include "scenes/ShippedTables.h"

namespace {

void BM_BootToTheTitleWithEveryTableChecked(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    engine::Services::Reset();
    char pattern[] = "/tmp/vq-bench-XXXXXX";
    const std::string dir = mkdtemp(pattern);
    app::Options options;
    options.headless = true;
    options.saveDir = dir;
    state.ResumeTiming();
    {
      app::GameHost host(options);
      std::string error;
      const bool booted = host.Boot(false, &error);
      state.PauseTiming();
      // The title is up: its scene, its start button and the save it opened.
      if (!booted || host.engine().activeScene() != 0 || !engine::ui::FindWidget(host.engine(), "StartBtn") ||
          !game::SaveStore::IsLoaded()) {
        state.SkipWithError(("the title did not come up: " + error).c_str());
      }
      host.Quit();
    }
    std::filesystem::remove_all(dir);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BootToTheTitleWithEveryTableChecked)->Unit(benchmark::kMillisecond)->UseRealTime();

// The window's art tables join the list as the program adds them.
const game::ShippedTable kArt{"art.tsv, art_places.tsv, ui_art.tsv, ui_frames.tsv", app::ArtLibrary::CheckShipped};

void BM_CheckEveryShippedTable(benchmark::State& state) {
  engine::Services::Reset();
  for (auto _ : state) {
    const game::DataProblems problems = game::CheckShippedTables({&kArt, 1});
    if (!problems.empty()) state.SkipWithError(problems.front().c_str());
  }
}
BENCHMARK(BM_CheckEveryShippedTable)->Unit(benchmark::kMillisecond)->UseRealTime();

// One entry of the list (the art tables last), named in the label.
void BM_CheckOneShippedTable(benchmark::State& state) {
  engine::Services::Reset();
  const auto tables = game::ShippedTables();
  const size_t at = static_cast<size_t>(state.range(0));
  const game::ShippedTable& table = at < tables.size() ? tables[at] : kArt;
  for (auto _ : state) {
    const game::DataProblems problems = table.check();
    if (!problems.empty()) state.SkipWithError(problems.front().c_str());
  }
  state.SetLabel(table.name);
}
BENCHMARK(BM_CheckOneShippedTable)
    ->DenseRange(0, static_cast<int>(game::ShippedTables().size()))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
